#include "game/data/tables/god_realm_table.h"

namespace ilyra {

void GodRealmData::Read(const TableRow& row) {
  row.Read("id", id);
  name = row.Localized("name");
  row.Read("name", dataName);
  row.Read("tab", tab);
  row.Read("reqType", reqType);
  row.Read("reqId", reqId);
  row.Read("areaid", areaId);
  row.Read("difficulty", difficulty);
  row.Read("bpCost", bpCost);
  row.Read("star", star);
  row.Read("bg", bg);
  row.Read("chara", chara);
  row.Read("bossModel", bossModel);
  row.Read("sp", sp);
  row.ReadNumbered("type", types);
  row.ReadNumbered("id", ids);

  int number = 0;
  row.Read("title", number);
  title = row.Fill("title", row.Localize("UI_GOD_REALM_TITLE"), std::to_string(number));
}

GodRealmTable::Rows GodRealmTable::GetGodRealmDataList(GodRealmTab tab) const {
  return Where([&](const GodRealmData& realm) { return realm.tab == tab; });
}

const GodRealmData* GodRealmTable::GetRequestData(int id) const { return Find(id); }

bool GodRealmTable::IsGodRealmArea(int areaId) const {
  return First([&](const GodRealmData& realm) { return realm.areaId == areaId; }) != nullptr;
}

}  // namespace ilyra
