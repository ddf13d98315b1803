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

class LevelTable : public Table<LevelData, &LevelData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "level";
  static constexpr int LEVEL_GROUP_NUM = 5;

  LevelTable() : Table("LevelTable") {}
};

}  // namespace ilyra
