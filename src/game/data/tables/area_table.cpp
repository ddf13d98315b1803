#include "game/data/tables/area_table.h"

#include "engine/core/log.h"

namespace ilyra {
namespace {

// The other areas are named after their map.
bool HasNameOfItsOwn(AreaCategory category) {
  using enum AreaCategory;
  return category == boss_towertop || category == boss_bgm || category == realm_changearea || category == debug;
}

}  // namespace

void AreaData::Read(const TableRow& row) {
  row.Read("areaid", areaid);
  row.Read("mapid", mapid);
  mapname = row.Localized("mapname");
  row.Read("category", category);
  areaname = row.Localized("areaname");
  row.Read("minLv", minLv);
  row.Read("maxLv", maxLv);
  row.Read("wave", wave);
  row.Read("mobgroup", mobgroup);
  row.Read("dialog_category_before", dialog_category_before);
  row.Read("dialog_category_after", dialog_category_after);
  row.Read("background", background);
  row.Read("bgmName", bgmName);

  if (!HasNameOfItsOwn(category)) areaname = row.Fill("areaname", areaname, mapname);
}

AreaTable::Rows AreaTable::GetAreaList(int mapid) const {
  return Where([&](const AreaData& area) { return area.mapid == mapid; });
}

int AreaTable::GetAreaGroupNum(int mapid) const { return static_cast<int>(GetAreaList(mapid).size()); }

int AreaTable::GetFirstAreaGroupAreaID(int mapid) const {
  const AreaData* first = First([&](const AreaData& area) { return area.mapid == mapid; });
  if (first) return first->areaid;
  Log::Error("GetFirstAreaGroupAreaID: can't find mapid={}", mapid);
  return 0;
}

bool AreaTable::IsFirstAreaInMap(int areaid) const {
  if (areaid <= 1) return areaid == 1;
  const AreaData* area = Find(areaid);
  const AreaData* previous = Find(areaid - 1);
  return area && previous && area->mapid != previous->mapid;
}

}  // namespace ilyra
