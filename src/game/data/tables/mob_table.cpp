#include "game/data/tables/mob_table.h"

namespace ilyra {

void MobData::Read(const TableRow& row) {
  row.Read("mobid", mobid);
  mobname = row.Localized("mobname");
  row.Read("model", model);
  row.Read("dropGroupId", dropGroupId);
  row.Read("dropGroupIdFirst", dropGroupIdFirst);
  row.Read("hpMod", hpMod);
  row.Read("atkMod", atkMod);
  row.Read("defMod", defMod);
  row.Read("sdefMod", sdefMod);
  row.Read("spMod", spMod);
  row.Read("spNumMod", spNumMod);
  row.Read("aspd", aspd);
  row.Read("element", element);
  row.Read("hpbar", hpbar);
  row.Read("hpbarNum", hpbarNum);
}

}  // namespace ilyra
