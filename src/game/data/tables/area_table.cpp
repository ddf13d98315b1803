/*
 * Fills the area rows from the table text and tells which areas a map has and which of them opens
 * it. Queries about a map compare `mapid` row by row, while the test for a map's first area looks
 * up two neighbouring ids.
 */
#include "game/data/tables/area_table.h"

#include "engine/core/log.h"

namespace ilyra {
namespace {

// The other areas are named after their map.
bool HasNameOfItsOwn(AreaCategory category) {
  using enum AreaCategory;
  // `boss_op` and `boss_home` are not among these and take the map's name, as will a new category
  // until it is added here.
  return category == boss_towertop || category == boss_bgm || category == realm_changearea || category == debug;
}

}  // namespace

void AreaData::Read(const TableRow& row) {
  row.Read(AreaTable::FIELD_AREAID, areaid);
  row.Read(AreaTable::FIELD_MAPID, mapid);
  mapname = row.Localized(AreaTable::FIELD_MAPNAME);
  row.Read(AreaTable::FIELD_CATEGORY, category);
  areaname = row.Localized(AreaTable::FIELD_AREANAME);
  row.Read(AreaTable::FIELD_MINLV, minLv);
  row.Read(AreaTable::FIELD_MAXLV, maxLv);
  row.Read(AreaTable::FIELD_WAVE, wave);
  row.Read(AreaTable::FIELD_MOBGROUP, mobgroup);
  row.Read(AreaTable::FIELD_DIALOG_CATEGORY_BEFORE, dialog_category_before);
  row.Read(AreaTable::FIELD_DIALOG_CATEGORY_AFTER, dialog_category_after);
  row.Read(AreaTable::FIELD_BACKGROUND, background);
  row.Read(AreaTable::FIELD_BGMNAME, bgmName);

  // Has to come after the reads above, since it uses the category, the area name and the map name.
  if (!HasNameOfItsOwn(category)) areaname = row.Fill(AreaTable::FIELD_AREANAME, areaname, mapname);
}

AreaTable::Rows AreaTable::GetAreaList(int mapid) const {
  return Where([&](const AreaData& area) { return area.mapid == mapid; });
}

int AreaTable::GetAreaGroupNum(int mapid) const { return static_cast<int>(GetAreaList(mapid).size()); }

int AreaTable::GetFirstAreaGroupAreaID(int mapid) const {
  // Takes the first match without comparing ids, so the area that opens a map must come first
  // among its rows.
  const AreaData* first = First([&](const AreaData& area) { return area.mapid == mapid; });
  if (first) return first->areaid;
  Log::Error("GetFirstAreaGroupAreaID: can't find mapid={}", mapid);
  return 0;
}

bool AreaTable::IsFirstAreaInMap(int areaid) const {
  // Area 1 has no area before it to compare with, so it is answered without a lookup, as are 0 and
  // negative ids.
  if (areaid <= 1) return areaid == 1;
  const AreaData* area = Find(areaid);
  const AreaData* previous = Find(areaid - 1);
  // With area 10 in map 1 and areas 11 and 12 in map 2, 11 gives true and 12 gives false.
  return area && previous && area->mapid != previous->mapid;
}

}  // namespace ilyra
