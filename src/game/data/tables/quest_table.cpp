#include "game/data/tables/quest_table.h"

namespace ilyra {

void QuestData::Read(const TableRow& row) {
  row.Read("questid", questid);
  row.Read("questGroup", questGroup);
  row.Read("des", des);
  row.Read("category", category);
  row.Read("target", target);
  row.Read("count", count);
  row.Read("SP", SP);
  row.Read("Item1", Item1);
  row.Read("count1", count1);
  row.Read("Item2", Item2);
  row.Read("count2", count2);
  row.Read("Item3", Item3);
  row.Read("count3", count3);
}

std::optional<QuestTable::Rows> QuestTable::GetQuestCompleteList(int questGroup) const {
  Rows quests = Where([&](const QuestData& quest) { return quest.questGroup == questGroup; });
  if (quests.empty()) return std::nullopt;
  return quests;
}

}  // namespace ilyra
