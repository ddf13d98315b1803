/*
 * Fills an item from its table row; the name and description are stored already localized, the
 * other columns as read.
 */
#include "game/data/tables/item_table.h"

namespace ilyra {

void ItemData::Read(const TableRow& row) {
  row.Read(ItemTable::FIELD_ID, id);
  name = row.Localized(ItemTable::FIELD_NAME);
  row.Read(ItemTable::FIELD_STAR, star);
  row.Read(ItemTable::FIELD_CATEGORY, category);
  row.Read(ItemTable::FIELD_ICON, icon);
  row.Read(ItemTable::FIELD_VALUE, value);
  des = row.Localized(ItemTable::FIELD_DES);
}

}  // namespace ilyra
