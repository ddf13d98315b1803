/*
 * Loads the bonus bosses, builds their display names, and finds realms by star or by area.
 */
#include "game/data/tables/realm_table.h"

#include <fmt/core.h>

namespace ilyra {

void RealmData::Read(const TableRow& row) {
  row.Read(RealmTable::FIELD_ID, id);
  realmName = row.Localized(RealmTable::FIELD_REALMNAME);
  row.Read(RealmTable::FIELD_BOSSLV, bossLV);
  bossName = row.Localized(RealmTable::FIELD_BOSSNAME);
  row.Read(RealmTable::FIELD_BOSSMODEL, bossModel);
  row.Read(RealmTable::FIELD_STAR, star);
  row.Read(RealmTable::FIELD_STARWEIGHT, starWeight);
  row.Read(RealmTable::FIELD_LEVEL, level);
  row.Read(RealmTable::FIELD_TIME, time);
  row.Read(RealmTable::FIELD_AREAID, areaId);
  row.Read(RealmTable::FIELD_SP, sp);
  row.ReadNumbered(RealmTable::FIELD_TYPE, types);
  // FIELD_ID serves twice: bare it is the key read first, numbered it gives the columns id1 to
  // id3.
  row.ReadNumbered(RealmTable::FIELD_ID, ids);

  // Has to follow the reads of bossLV and bossName, as it joins both: a prefix "Lv", level 30 and
  // "Slime" give "Lv30 Slime".
  bossName = fmt::format("{}{} {}", row.Localize("REALM_LV"), bossLV, bossName);
}

RealmTable::Rows RealmTable::GetRealmDataList(int star) const {
  return Where([&](const RealmData& realm) { return realm.star == star; });
}

bool RealmTable::IsRealmArea(int areaId) const {
  return First([&](const RealmData& realm) { return realm.areaId == areaId; }) != nullptr;
}

}  // namespace ilyra
