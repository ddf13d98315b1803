/*
 * Declares a quest as its row describes it, with a running count kept beside the loaded columns.
 * The table is keyed by questid, while questGroup ties together the quests that are fetched as one
 * list.
 */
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
  // Item1 to Item3 pair by number with count1 to count3; the plain count above is a separate
  // column.
  int Item1 = 0;
  int count1 = 0;
  int Item2 = 0;
  int count2 = 0;
  int Item3 = 0;
  int count3 = 0;

  // Not a column. It is mutable because lookups hand out const rows; a change is seen by everyone
  // who holds the same row.
  mutable int currentCount = 0;
};

class QuestTable : public Table<QuestData, &QuestData::questid> {
 public:
  static constexpr std::string_view TABLE_NAME = "quest";
  static constexpr std::string_view FIELD_QUESTID = "questid";
  static constexpr std::string_view FIELD_QUESTGROUP = "questGroup";
  static constexpr std::string_view FIELD_DES = "des";
  static constexpr std::string_view FIELD_CATEGORY = "category";
  static constexpr std::string_view FIELD_TARGET = "target";
  static constexpr std::string_view FIELD_COUNT = "count";
  static constexpr std::string_view FIELD_SP = "SP";
  static constexpr std::string_view FIELD_ITEM1 = "Item1";
  static constexpr std::string_view FIELD_COUNT1 = "count1";
  static constexpr std::string_view FIELD_ITEM2 = "Item2";
  static constexpr std::string_view FIELD_COUNT2 = "count2";
  static constexpr std::string_view FIELD_ITEM3 = "Item3";
  static constexpr std::string_view FIELD_COUNT3 = "count3";

  QuestTable() : Table("QuestTable") {}

  // Nothing for a group without quests.
  std::optional<Rows> GetQuestCompleteList(int questGroup) const;
};

}  // namespace ilyra
