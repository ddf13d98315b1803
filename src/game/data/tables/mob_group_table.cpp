/*
 * Reads the entries of the mob groups and draws one of a group by weight. A draw collects the
 * group's rows, sums their weights, takes a ticket from that total and finds the row where the
 * ticket falls.
 */
#include "game/data/tables/mob_group_table.h"

#include "engine/core/log.h"
#include "game/data/weighted_draw.h"

namespace ilyra {

void MobGroupData::Read(const TableRow& row) {
  row.Read(MobGroupTable::FIELD_ID, id);
  row.Read(MobGroupTable::FIELD_MOBGROUP, mobgroup);
  row.Read(MobGroupTable::FIELD_MOBID, mobid);
  row.Read(MobGroupTable::FIELD_WEIGHT, weight);
}

MobGroupTable::Rows MobGroupTable::GetAllMobGroupData(int mobgroup) const {
  return Where([&](const MobGroupData& entry) { return entry.mobgroup == mobgroup; });
}

const MobGroupData* MobGroupTable::GetRandomMobGroupData(int mobgroup) const {
  const Rows group = GetAllMobGroupData(mobgroup);
  if (group.empty()) {
    Log::Error("GetRandomMobGroupData: mob_group table can't find data, mobgroup={}", mobgroup);
    return nullptr;
  }
  // Weights need not add up to 100: with 1 and 3 the total is 4, and the second row comes up three
  // times in four.
  const int total = TotalWeight(group, &MobGroupData::weight);
  const int ticket = DrawTicket(total);
  const MobGroupData* drawn = RowAtTicket(group, &MobGroupData::weight, ticket);
  if (!drawn) {
    // In this message randomPercent is the ticket and probability the group's total weight.
    Log::Error("GetRandomMobGroupData: can't get random MobGroupData by weight, randomPercent={}, probability={}",
               ticket, total);
  }
  return drawn;
}

}  // namespace ilyra
