#include "game/data/tables/mob_stats_table.h"

namespace ilyra {

void MobStatsData::Read(const TableRow& row) {
  row.Read("level", level);
  row.Read("hp", hp);
  row.Read("exp", exp);
  row.Read("sp", sp);
  row.Read("sp_num", sp_num);
  row.Read("atk", atk);
}

}  // namespace ilyra
