#include "game/data/tables/map_table.h"

namespace ilyra {

void MapData::Read(const TableRow& row) {
  row.Read("mapid", mapid);
  name = row.Localized("name");
  row.Read("levelMin", levelMin);
  row.Read("levelMax", levelMax);
  row.Read("tab", tab);
  row.Read("reqMapId", reqMapId);
  row.Read("areaid", areaid);
  row.Read("banner", banner);
  row.Read("clearChangeBg", clearChangeBg);
  row.ReadNumbered("itemid", itemids);
}

MapTable::Rows MapTable::GetMapDataList(GameDifficulty tab) const {
  return Where([&](const MapData& map) { return map.tab == tab; });
}

const MapData* MapTable::GetLastMapDataByDifficulty(GameDifficulty tab) const {
  return Last([&](const MapData& map) { return map.tab == tab; });
}

}  // namespace ilyra
