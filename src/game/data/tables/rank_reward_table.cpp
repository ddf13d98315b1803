#include "game/data/tables/rank_reward_table.h"

namespace ilyra {

void RankRewardData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("icon", icon);
  row.Read("rankMin", rankMin);
  row.Read("rankMax", rankMax);
  row.ReadNumbered("type", types);
  row.ReadNumbered("itemid", itemids);
  row.ReadNumbered("count", counts);
}

const RankRewardData* RankRewardTable::GetRewardByRank(int rank) const {
  return Last([&](const RankRewardData& reward) { return reward.rankMin <= rank && rank <= reward.rankMax; });
}

}  // namespace ilyra
