/*
 * Copies the three columns of a weapon level row into its fields.
 */
#include "game/data/tables/weapon_stat_table.h"

namespace ilyra {

void WeaponStatData::Read(const TableRow& row) {
  row.Read(WeaponStatTable::FIELD_LEVEL, level);
  row.Read(WeaponStatTable::FIELD_ATK, atk);
  row.Read(WeaponStatTable::FIELD_SP, sp);
}

}  // namespace ilyra
