/*
 * Fills a level from its table row; the name is stored as read, not localized as the names of maps
 * and items are.
 */
#include "game/data/tables/level_table.h"

namespace ilyra {

void LevelData::Read(const TableRow& row) {
  row.Read(LevelTable::FIELD_ID, id);
  row.Read(LevelTable::FIELD_LEVEL, level);
  row.Read(LevelTable::FIELD_PHASE, phase);
  row.Read(LevelTable::FIELD_MOBGROUP, mobgroup);
  row.Read(LevelTable::FIELD_NAME, name);
  row.Read(LevelTable::FIELD_BACKGROUND, background);
  row.Read(LevelTable::FIELD_DIALOG_CATEGORY, dialog_category);
}

}  // namespace ilyra
