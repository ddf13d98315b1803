#include "game/data/tables/realm_table.h"

#include <fmt/core.h>

namespace ilyra {

void RealmData::Read(const TableRow& row) {
  row.Read("id", id);
  realmName = row.Localized("realmName");
  row.Read("bossLV", bossLV);
  bossName = row.Localized("bossName");
  row.Read("bossModel", bossModel);
  row.Read("star", star);
  row.Read("starWeight", starWeight);
  row.Read("level", level);
  row.Read("time", time);
  row.Read("areaId", areaId);
  row.Read("sp", sp);
  row.ReadNumbered("type", types);
  row.ReadNumbered("id", ids);

  bossName = fmt::format("{}{} {}", row.Localize("REALM_LV"), bossLV, bossName);
}

RealmTable::Rows RealmTable::GetRealmDataList(int star) const {
  return Where([&](const RealmData& realm) { return realm.star == star; });
}

bool RealmTable::IsRealmArea(int areaId) const {
  return First([&](const RealmData& realm) { return realm.areaId == areaId; }) != nullptr;
}

}  // namespace ilyra
