/*
 * Defines the base stats that mobs have at each level and the table that holds them. These are the
 * values before a mob's own modifiers from MobData are applied, so a change here affects the mobs
 * that appear at that level.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

struct MobStatsData {
  void Read(const TableRow& row);

  int level = 0;
  int hp = 0;
  int exp = 0;
  int sp = 0;
  int sp_num = 0;  // The coins that the SP is split into.
  int atk = 0;
};

class MobStatsTable : public Table<MobStatsData, &MobStatsData::level> {
 public:
  static constexpr std::string_view TABLE_NAME = "mob_stats";
  static constexpr std::string_view FIELD_LEVEL = "level";
  static constexpr std::string_view FIELD_HP = "hp";
  static constexpr std::string_view FIELD_EXP = "exp";
  static constexpr std::string_view FIELD_SP = "sp";
  static constexpr std::string_view FIELD_SP_NUM = "sp_num";
  static constexpr std::string_view FIELD_ATK = "atk";

  MobStatsTable() : Table("MobStatsTable") {}
};

}  // namespace ilyra
