/*
 * Reads the offline reward rows and finds the one for a given attack.
 */
#include "game/data/tables/offline_reward_table.h"

namespace ilyra {

void OfflineRewardData::Read(const TableRow& row) {
  row.Read(OfflineRewardTable::FIELD_OFFLINESPLV, offlineSpLv);
  row.Read(OfflineRewardTable::FIELD_PARTNERTOTALATK, partnerTotalAtk);
  row.Read(OfflineRewardTable::FIELD_GETSPMIN, getSpMin);
  row.Read(OfflineRewardTable::FIELD_GETSPCAP, getSpCap);
}

const OfflineRewardData* OfflineRewardTable::GetOfflineRewardDataByPartnerTotalAtk(int partnerTotalAtk) const {
  // Relies on rows in ascending partnerTotalAtk: with rows from 0, 100 and 500, an attack of 300
  // gets the second. Null when it reaches none.
  return Last([&](const OfflineRewardData& reward) { return reward.partnerTotalAtk <= partnerTotalAtk; });
}

}  // namespace ilyra
