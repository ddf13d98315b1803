#include "game/data/tables/chest_table.h"

namespace ilyra {

void ChestData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("groupId", groupId);
  row.Read("rank", rank);
  row.Read("protect", protect);
  row.Read("itemId", itemId);
  row.Read("prefab", prefab);
  row.Read("count", count);
  row.Read("weight", weight);
  row.Read("showPreview", showPreview);
}

ChestTable::Rows ChestTable::GetChestGroupList(int groupId) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId; });
}

ChestTable::Rows ChestTable::GetChestListByRank(int groupId, int rank) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId && reward.rank == rank; });
}

ChestTable::Rows ChestTable::GetChestGroupProtectList(int groupId) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId && reward.protect; });
}

ChestTable::Rows ChestTable::GetChestListByShowPreview(int groupId) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId && reward.showPreview; });
}

bool ChestTable::IsLimitChestGroup(int groupId) const { return !GetChestListByShowPreview(groupId).empty(); }

}  // namespace ilyra
