/*
 * Fills the base stats of mobs at one level from a table row, with level serving as the key.
 */
#include "game/data/tables/mob_stats_table.h"

namespace ilyra {

void MobStatsData::Read(const TableRow& row) {
  row.Read(MobStatsTable::FIELD_LEVEL, level);
  row.Read(MobStatsTable::FIELD_HP, hp);
  row.Read(MobStatsTable::FIELD_EXP, exp);
  row.Read(MobStatsTable::FIELD_SP, sp);
  row.Read(MobStatsTable::FIELD_SP_NUM, sp_num);
  row.Read(MobStatsTable::FIELD_ATK, atk);
}

}  // namespace ilyra
