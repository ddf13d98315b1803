#include "game/data/tables/weapon_stat_table.h"

namespace ilyra {

void WeaponStatData::Read(const TableRow& row) {
  row.Read("level", level);
  row.Read("atk", atk);
  row.Read("sp", sp);
}

}  // namespace ilyra
