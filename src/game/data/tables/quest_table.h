#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(QuestCategory, kill, killtarget, collect);

struct QuestData {
  void Read(const TableRow& row);

  int questid = 0;
  int questGroup = 0;
  std::string des;
  QuestCategory category{};
  int target = 0;
  int count = 0;
  int SP = 0;
  int Item1 = 0;
  int count1 = 0;
  int Item2 = 0;
  int count2 = 0;
  int Item3 = 0;
  int count3 = 0;

  mutable int currentCount = 0;
};

class QuestTable : public Table<QuestData, &QuestData::questid> {
 public:
  static constexpr std::string_view TABLE_NAME = "quest";

  QuestTable() : Table("QuestTable") {}

  // Nothing for a group without quests.
  std::optional<Rows> GetQuestCompleteList(int questGroup) const;
};

}  // namespace ilyra
