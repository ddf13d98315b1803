/*
 * Holds the attack and SP cost of each weapon level. Rows are keyed by the level itself, so all
 * weapons share one curve, which WeaponData::Atk then scales for each weapon.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

struct WeaponStatData {
  void Read(const TableRow& row);

  int level = 0;
  int atk = 0;
  int sp = 0;  // What the next level costs.
};

class WeaponStatTable : public Table<WeaponStatData, &WeaponStatData::level> {
 public:
  static constexpr std::string_view TABLE_NAME = "weapon_stat";
  static constexpr std::string_view FIELD_LEVEL = "level";
  static constexpr std::string_view FIELD_ATK = "atk";
  static constexpr std::string_view FIELD_SP = "sp";

  WeaponStatTable() : Table("WeaponStatTable") {}
};

}  // namespace ilyra
