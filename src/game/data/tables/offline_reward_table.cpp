#include "game/data/tables/offline_reward_table.h"

namespace ilyra {

void OfflineRewardData::Read(const TableRow& row) {
  row.Read("offlineSpLv", offlineSpLv);
  row.Read("partnerTotalAtk", partnerTotalAtk);
  row.Read("getSpMin", getSpMin);
  row.Read("getSpCap", getSpCap);
}

const OfflineRewardData* OfflineRewardTable::GetOfflineRewardDataByPartnerTotalAtk(int partnerTotalAtk) const {
  return Last([&](const OfflineRewardData& reward) { return reward.partnerTotalAtk <= partnerTotalAtk; });
}

}  // namespace ilyra
