#pragma once

#include "game/data/ilyra_element.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(MobHpBarType, small, medium, large);

// A kind of enemy. Its modifiers multiply the `MobStatsData` of the level at which it appears.
struct MobData {
  void Read(const TableRow& row);

  int mobid = 0;
  std::string mobname;
  std::string model;  // Below "Battle/".
  std::vector<int> dropGroupId;
  std::vector<int> dropGroupIdFirst;  // Rolled instead on the first kill of this kind.
  float hpMod = 0;
  float atkMod = 0;
  float defMod = 0;   // Against taps.
  float sdefMod = 0;  // Against skills.
  float spMod = 0;
  int spNumMod = 0;
  float aspd = 0;  // Seconds between attacks; -1 for a mob that doesn't attack on a timer.
  IlyraElement element{};
  MobHpBarType hpbar{};
  int hpbarNum = 0;  // The layers of its gauge.
};

class MobTable : public Table<MobData, &MobData::mobid> {
 public:
  static constexpr std::string_view TABLE_NAME = "mob";
  static constexpr std::string_view FIELD_MOBID = "mobid";
  static constexpr std::string_view FIELD_MOBNAME = "mobname";
  static constexpr std::string_view FIELD_MODEL = "model";
  static constexpr std::string_view FIELD_DROPGROUPID = "dropGroupId";
  static constexpr std::string_view FIELD_DROPGROUPIDFIRST = "dropGroupIdFirst";
  static constexpr std::string_view FIELD_HPMOD = "hpMod";
  static constexpr std::string_view FIELD_ATKMOD = "atkMod";
  static constexpr std::string_view FIELD_DEFMOD = "defMod";
  static constexpr std::string_view FIELD_SDEFMOD = "sdefMod";
  static constexpr std::string_view FIELD_SPMOD = "spMod";
  static constexpr std::string_view FIELD_SPNUMMOD = "spNumMod";
  static constexpr std::string_view FIELD_ASPD = "aspd";
  static constexpr std::string_view FIELD_ELEMENT = "element";
  static constexpr std::string_view FIELD_HPBAR = "hpbar";
  static constexpr std::string_view FIELD_HPBARNUM = "hpbarNum";

  MobTable() : Table("MobTable") {}
};

}  // namespace ilyra
