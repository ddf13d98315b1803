/*
 * Defines the rows of the level table and the table that holds them by id. LevelTable adds no
 * queries of its own, so what it offers beyond its constants comes from Table.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

struct LevelData {
  void Read(const TableRow& row);

  int id = 0;
  int level = 0;
  int phase = 0;
  int mobgroup = 0;
  std::string name;
  std::string background;
  std::string dialog_category;
};

// The key is id, not level, so level and phase are ordinary columns to the lookup.
class LevelTable : public Table<LevelData, &LevelData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "level";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_LEVEL = "level";
  static constexpr std::string_view FIELD_PHASE = "phase";
  static constexpr std::string_view FIELD_MOBGROUP = "mobgroup";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_BACKGROUND = "background";
  static constexpr std::string_view FIELD_DIALOG_CATEGORY = "dialog_category";
  static constexpr int LEVEL_GROUP_NUM = 5;

  LevelTable() : Table("LevelTable") {}
};

}  // namespace ilyra
