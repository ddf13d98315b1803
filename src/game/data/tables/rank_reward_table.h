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

  RankRewardTable() : Table("RankRewardData") {}

  // The last row whose range holds the rank.
  const RankRewardData* GetRewardByRank(int rank) const;
};

}  // namespace ilyra
