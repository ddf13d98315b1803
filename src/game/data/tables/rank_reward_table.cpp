/*
 * Loads the reward ranges and finds the one for a given place.
 */
#include "game/data/tables/rank_reward_table.h"

namespace ilyra {

void RankRewardData::Read(const TableRow& row) {
  row.Read(RankRewardTable::FIELD_ID, id);
  row.Read(RankRewardTable::FIELD_ICON, icon);
  row.Read(RankRewardTable::FIELD_RANKMIN, rankMin);
  row.Read(RankRewardTable::FIELD_RANKMAX, rankMax);
  row.ReadNumbered(RankRewardTable::FIELD_TYPE, types);
  row.ReadNumbered(RankRewardTable::FIELD_ITEMID, itemids);
  row.ReadNumbered(RankRewardTable::FIELD_COUNT, counts);
}

// Both ends of a range belong to it. Where ranges overlap the later row wins: with 1-10 followed
// by 5-20, rank 7 gets the second.
const RankRewardData* RankRewardTable::GetRewardByRank(int rank) const {
  return Last([&](const RankRewardData& reward) { return reward.rankMin <= rank && rank <= reward.rankMax; });
}

}  // namespace ilyra
