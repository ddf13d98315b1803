/*
 * Reads the chest rewards and selects them by group, with each query scanning the rows for
 * `groupId` and at most one more condition. None of them draws a reward, and a group without
 * matching rows gives an empty list.
 */
#include "game/data/tables/chest_table.h"

namespace ilyra {

void ChestData::Read(const TableRow& row) {
  row.Read(ChestTable::FIELD_ID, id);
  row.Read(ChestTable::FIELD_GROUPID, groupId);
  row.Read(ChestTable::FIELD_RANK, rank);
  row.Read(ChestTable::FIELD_PROTECT, protect);
  row.Read(ChestTable::FIELD_ITEMID, itemId);
  row.Read(ChestTable::FIELD_PREFAB, prefab);
  row.Read(ChestTable::FIELD_COUNT, count);
  row.Read(ChestTable::FIELD_WEIGHT, weight);
  row.Read(ChestTable::FIELD_SHOWPREVIEW, showPreview);
}

ChestTable::Rows ChestTable::GetChestGroupList(int groupId) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId; });
}

// The rank must be equal: asking for 3 leaves out ranks 2 and 4.
ChestTable::Rows ChestTable::GetChestListByRank(int groupId, int rank) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId && reward.rank == rank; });
}

ChestTable::Rows ChestTable::GetChestGroupProtectList(int groupId) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId && reward.protect; });
}

ChestTable::Rows ChestTable::GetChestListByShowPreview(int groupId) const {
  return Where([&](const ChestData& reward) { return reward.groupId == groupId && reward.showPreview; });
}

// A group has no mark of its own for this. One row with `showPreview` among many is enough, and
// clearing it on the last such row turns the answer to false.
bool ChestTable::IsLimitChestGroup(int groupId) const { return !GetChestListByShowPreview(groupId).empty(); }

}  // namespace ilyra
