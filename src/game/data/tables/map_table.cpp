/*
 * Reads the maps and selects them by difficulty, which the table calls tab.
 */
#include "game/data/tables/map_table.h"

namespace ilyra {

void MapData::Read(const TableRow& row) {
  row.Read(MapTable::FIELD_MAPID, mapid);
  name = row.Localized(MapTable::FIELD_NAME);
  row.Read(MapTable::FIELD_LEVELMIN, levelMin);
  row.Read(MapTable::FIELD_LEVELMAX, levelMax);
  row.Read(MapTable::FIELD_TAB, tab);
  row.Read(MapTable::FIELD_REQMAPID, reqMapId);
  row.Read(MapTable::FIELD_AREAID, areaid);
  row.Read(MapTable::FIELD_BANNER, banner);
  row.Read(MapTable::FIELD_CLEARCHANGEBG, clearChangeBg);
  row.ReadNumbered(MapTable::FIELD_ITEMID, itemids);
}

MapTable::Rows MapTable::GetMapDataList(GameDifficulty tab) const {
  return Where([&](const MapData& map) { return map.tab == tab; });
}

// Last means last in row order, with no comparison of ids or levels, so the order of the rows
// matters. Gives null when the difficulty has no map.
const MapData* MapTable::GetLastMapDataByDifficulty(GameDifficulty tab) const {
  return Last([&](const MapData& map) { return map.tab == tab; });
}

}  // namespace ilyra
