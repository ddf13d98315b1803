/*
 * Fills a kind of enemy from its table row. Only the name is localized, and the modifiers are
 * stored as factors without being applied to any stats.
 */
#include "game/data/tables/mob_table.h"

namespace ilyra {

void MobData::Read(const TableRow& row) {
  row.Read(MobTable::FIELD_MOBID, mobid);
  mobname = row.Localized(MobTable::FIELD_MOBNAME);
  row.Read(MobTable::FIELD_MODEL, model);
  // Both drop columns are read into lists, so a mob can name several groups.
  row.Read(MobTable::FIELD_DROPGROUPID, dropGroupId);
  row.Read(MobTable::FIELD_DROPGROUPIDFIRST, dropGroupIdFirst);
  row.Read(MobTable::FIELD_HPMOD, hpMod);
  row.Read(MobTable::FIELD_ATKMOD, atkMod);
  row.Read(MobTable::FIELD_DEFMOD, defMod);
  row.Read(MobTable::FIELD_SDEFMOD, sdefMod);
  row.Read(MobTable::FIELD_SPMOD, spMod);
  row.Read(MobTable::FIELD_SPNUMMOD, spNumMod);
  row.Read(MobTable::FIELD_ASPD, aspd);
  row.Read(MobTable::FIELD_ELEMENT, element);
  row.Read(MobTable::FIELD_HPBAR, hpbar);
  row.Read(MobTable::FIELD_HPBARNUM, hpbarNum);
}

}  // namespace ilyra
