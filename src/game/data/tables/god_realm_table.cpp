/*
 * Reads the realms and finds them by tab, id or area. Read uses some columns twice: the name once
 * as localized text and once raw, and FIELD_ID both for the row's own id and as the prefix of id1
 * to id3.
 */
#include "game/data/tables/god_realm_table.h"

namespace ilyra {

void GodRealmData::Read(const TableRow& row) {
  row.Read(GodRealmTable::FIELD_ID, id);
  name = row.Localized(GodRealmTable::FIELD_NAME);
  row.Read(GodRealmTable::FIELD_NAME, dataName);
  row.Read(GodRealmTable::FIELD_TAB, tab);
  row.Read(GodRealmTable::FIELD_REQTYPE, reqType);
  row.Read(GodRealmTable::FIELD_REQID, reqId);
  row.Read(GodRealmTable::FIELD_AREAID, areaId);
  row.Read(GodRealmTable::FIELD_DIFFICULTY, difficulty);
  row.Read(GodRealmTable::FIELD_BPCOST, bpCost);
  row.Read(GodRealmTable::FIELD_STAR, star);
  row.Read(GodRealmTable::FIELD_BG, bg);
  row.Read(GodRealmTable::FIELD_CHARA, chara);
  row.Read(GodRealmTable::FIELD_BOSSMODEL, bossModel);
  row.Read(GodRealmTable::FIELD_SP, sp);
  row.ReadNumbered(GodRealmTable::FIELD_TYPE, types);
  row.ReadNumbered(GodRealmTable::FIELD_ID, ids);

  // The title column holds only a number, which is put as text into the shared localized title.
  int number = 0;
  row.Read(GodRealmTable::FIELD_TITLE, number);
  title = row.Fill(GodRealmTable::FIELD_TITLE, row.Localize("UI_GOD_REALM_TITLE"), std::to_string(number));
}

GodRealmTable::Rows GodRealmTable::GetGodRealmDataList(GodRealmTab tab) const {
  return Where([&](const GodRealmData& realm) { return realm.tab == tab; });
}

// A plain lookup by the realm's own id; reqType and reqId play no part in it.
const GodRealmData* GodRealmTable::GetRequestData(int id) const { return Find(id); }

bool GodRealmTable::IsGodRealmArea(int areaId) const {
  // Stops at the first realm in the area, as one is enough for a yes.
  return First([&](const GodRealmData& realm) { return realm.areaId == areaId; }) != nullptr;
}

}  // namespace ilyra
