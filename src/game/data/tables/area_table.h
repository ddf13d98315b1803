#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(AreaCategory, minion, boss, boss_changearea, boss_op, boss_home, boss_towertop, boss_bgm, realm_changearea,
           debug);

struct AreaData {
  void Read(const TableRow& row);

  int areaid = 0;  // The area after n is n + 1.
  int mapid = 0;
  std::string mapname;
  AreaCategory category{};
  std::string areaname;
  int minLv = 0;
  int maxLv = 0;
  int wave = 0;  // The kills that complete the area.
  int mobgroup = 0;
  std::string dialog_category_before;  // FIELD_EMPTY for none.
  std::string dialog_category_after;   // FIELD_EMPTY for none.
  std::string background;
  std::string bgmName;

  // The kills counted in the current battle. Only the battle director sets it.
  mutable int currentWaveCount = 0;
};

class AreaTable : public Table<AreaData, &AreaData::areaid> {
 public:
  static constexpr std::string_view TABLE_NAME = "area";
  static constexpr std::string_view FIELD_AREAID = "areaid";
  static constexpr std::string_view FIELD_MAPID = "mapid";
  static constexpr std::string_view FIELD_MAPNAME = "mapname";
  static constexpr std::string_view FIELD_CATEGORY = "category";
  static constexpr std::string_view FIELD_AREANAME = "areaname";
  static constexpr std::string_view FIELD_MINLV = "minLv";
  static constexpr std::string_view FIELD_MAXLV = "maxLv";
  static constexpr std::string_view FIELD_WAVE = "wave";
  static constexpr std::string_view FIELD_MOBGROUP = "mobgroup";
  static constexpr std::string_view FIELD_DIALOG_CATEGORY_BEFORE = "dialog_category_before";
  static constexpr std::string_view FIELD_DIALOG_CATEGORY_AFTER = "dialog_category_after";
  static constexpr std::string_view FIELD_BACKGROUND = "background";
  static constexpr std::string_view FIELD_BGMNAME = "bgmName";

  AreaTable() : Table("AreaTable") {}

  Rows GetAreaList(int mapid) const;
  int GetAreaGroupNum(int mapid) const;
  // Logs an error and gives 0 for a map without areas.
  int GetFirstAreaGroupAreaID(int mapid) const;
  // Always true for area 1, and never for the area after a gap in the ids.
  bool IsFirstAreaInMap(int areaid) const;
};

}  // namespace ilyra
