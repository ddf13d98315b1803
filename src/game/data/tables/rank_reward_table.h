#pragma once

#include "game/data/dropgroup_type.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

// What a range of places in the day's ranking pays.
struct RankRewardData {
  void Read(const TableRow& row);

  int id = 0;
  std::string icon;  // Below "RankingIcon/".
  int rankMin = 0;
  int rankMax = 0;
  std::array<DropgroupType, 3> types{};
  std::array<int, 3> itemids{};  // -1 for an empty slot.
  std::array<int, 3> counts{};
};

class RankRewardTable : public Table<RankRewardData, &RankRewardData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "rankReward";
  // FIELD_TYPE, FIELD_ITEMID and FIELD_COUNT also begin the numbered columns type1 to type3, itemId1 to itemId3 and
  // count1 to count3.
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_RANKMIN = "rankMin";
  static constexpr std::string_view FIELD_RANKMAX = "rankMax";
  static constexpr std::string_view FIELD_TYPE = "type";
  static constexpr std::string_view FIELD_ITEMID = "itemid";
  static constexpr std::string_view FIELD_COUNT = "count";

  RankRewardTable() : Table("RankRewardData") {}

  // The last row whose range holds the rank.
  const RankRewardData* GetRewardByRank(int rank) const;
};

}  // namespace ilyra
