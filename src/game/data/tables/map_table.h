/*
 * Defines the maps, their difficulties and the table that holds them by mapid. A map names the one
 * to clear before it through reqMapId, which refers to the same key, so the rows form chains
 * within this table.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// COUNT stands last and so equals the number of difficulties before it, 3; a new one belongs ahead
// of it. It is no difficulty for a map to have.
ILYRA_ENUM(GameDifficulty, normal, hard, nightmare, COUNT);

struct MapData {
  void Read(const TableRow& row);

  int mapid = 0;
  std::string name;
  int levelMin = 0;
  int levelMax = 0;
  GameDifficulty tab{};
  int reqMapId = 0;  // The map to clear first; -1 for none.
  int areaid = 0;    // Where the map starts.
  std::string banner;
  std::string clearChangeBg;
  // Zero until Read fills it, so 0 does not mark an empty slot.
  std::array<int, 5> itemids{};  // -1 for an empty slot.
};

class MapTable : public Table<MapData, &MapData::mapid> {
 public:
  static constexpr std::string_view TABLE_NAME = "map";
  // FIELD_ITEMID also begins the numbered columns itemid1 to itemid5.
  static constexpr std::string_view FIELD_MAPID = "mapid";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_LEVELMIN = "levelMin";
  static constexpr std::string_view FIELD_LEVELMAX = "levelMax";
  static constexpr std::string_view FIELD_TAB = "tab";
  static constexpr std::string_view FIELD_REQMAPID = "reqMapId";
  static constexpr std::string_view FIELD_AREAID = "areaid";
  static constexpr std::string_view FIELD_BANNER = "banner";
  static constexpr std::string_view FIELD_CLEARCHANGEBG = "clearChangeBg";
  static constexpr std::string_view FIELD_ITEMID = "itemid";

  MapTable() : Table("MapTable") {}

  Rows GetMapDataList(GameDifficulty tab) const;
  const MapData* GetLastMapDataByDifficulty(GameDifficulty tab) const;
};

}  // namespace ilyra
