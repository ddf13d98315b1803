#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

struct OfflineRewardData {
  void Read(const TableRow& row);

  int offlineSpLv = 0;
  int partnerTotalAtk = 0;  // From which the row applies.
  int getSpMin = 0;         // SP for each minute away.
  int getSpCap = 0;         // The most that can pile up.
};

class OfflineRewardTable : public Table<OfflineRewardData, &OfflineRewardData::offlineSpLv> {
 public:
  static constexpr std::string_view TABLE_NAME = "offline_reward";
  static constexpr std::string_view FIELD_OFFLINESPLV = "offlineSpLv";
  static constexpr std::string_view FIELD_PARTNERTOTALATK = "partnerTotalAtk";
  static constexpr std::string_view FIELD_GETSPMIN = "getSpMin";
  static constexpr std::string_view FIELD_GETSPCAP = "getSpCap";

  OfflineRewardTable() : Table("OfflineRewardTable") {}

  // The last row that the attack reaches.
  const OfflineRewardData* GetOfflineRewardDataByPartnerTotalAtk(int partnerTotalAtk) const;
};

}  // namespace ilyra
