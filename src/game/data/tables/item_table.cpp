#include "game/data/tables/item_table.h"

namespace ilyra {

void ItemData::Read(const TableRow& row) {
  row.Read("id", id);
  name = row.Localized("name");
  row.Read("star", star);
  row.Read("category", category);
  row.Read("icon", icon);
  row.Read("value", value);
  des = row.Localized("des");
}

}  // namespace ilyra
