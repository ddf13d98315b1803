/*
 * Loads quests from their rows and gathers the quests of one group. Read doesn't touch
 * currentCount, which therefore stays 0 on a newly made record.
 */
#include "game/data/tables/quest_table.h"

namespace ilyra {

void QuestData::Read(const TableRow& row) {
  row.Read(QuestTable::FIELD_QUESTID, questid);
  row.Read(QuestTable::FIELD_QUESTGROUP, questGroup);
  row.Read(QuestTable::FIELD_DES, des);
  row.Read(QuestTable::FIELD_CATEGORY, category);
  row.Read(QuestTable::FIELD_TARGET, target);
  row.Read(QuestTable::FIELD_COUNT, count);
  row.Read(QuestTable::FIELD_SP, SP);
  row.Read(QuestTable::FIELD_ITEM1, Item1);
  row.Read(QuestTable::FIELD_COUNT1, count1);
  row.Read(QuestTable::FIELD_ITEM2, Item2);
  row.Read(QuestTable::FIELD_COUNT2, count2);
  row.Read(QuestTable::FIELD_ITEM3, Item3);
  row.Read(QuestTable::FIELD_COUNT3, count3);
}

// An empty match becomes nullopt, so a caller that does get a list can count on at least one quest
// in it.
std::optional<QuestTable::Rows> QuestTable::GetQuestCompleteList(int questGroup) const {
  Rows quests = Where([&](const QuestData& quest) { return quest.questGroup == questGroup; });
  if (quests.empty()) return std::nullopt;
  return quests;
}

}  // namespace ilyra
