#include "game/data/tables/level_table.h"

namespace ilyra {

void LevelData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("level", level);
  row.Read("phase", phase);
  row.Read("mobgroup", mobgroup);
  row.Read("name", name);
  row.Read("background", background);
  row.Read("dialog_category", dialog_category);
}

}  // namespace ilyra
