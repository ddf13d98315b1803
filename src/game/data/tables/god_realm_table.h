#pragma once

#include "game/data/dropgroup_type.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(GodRealmTab, areaboss, fairy);
ILYRA_ENUM(GodRealmReqType, godRealmId, mapId);
ILYRA_ENUM(GodRealmDifficulty, easy, normal, hard, nightmare, fairyqueen, god01, god02, god03, god04, god05);

// A boss that can be challenged for BP at any time.
struct GodRealmData {
  void Read(const TableRow& row);

  int id = 0;  // Also its bit in `ClearGodRealm`.
  std::string name;
  std::string dataName;  // The name's text id, which analytics go by.
  std::string title;
  GodRealmTab tab{};
  GodRealmReqType reqType{};
  int reqId = 0;  // -1 when it is open from the start.
  int areaId = 0;
  GodRealmDifficulty difficulty{};
  int bpCost = 0;
  int star = 0;
  std::string bg;         // Below "MainStoryBanner/".
  std::string chara;      // Below "CharaCut/".
  std::string bossModel;  // Below "Battle/".
  int sp = 0;
  std::array<DropgroupType, 3> types{};
  std::array<int, 3> ids{};  // A weapon where the type says so, else an item.
};

class GodRealmTable : public Table<GodRealmData, &GodRealmData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "godRealm";
  // FIELD_TYPE and FIELD_ID also begin the numbered columns type1 to type3 and id1 to id3.
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_TAB = "tab";
  static constexpr std::string_view FIELD_REQTYPE = "reqType";
  static constexpr std::string_view FIELD_REQID = "reqId";
  static constexpr std::string_view FIELD_AREAID = "areaid";
  static constexpr std::string_view FIELD_DIFFICULTY = "difficulty";
  static constexpr std::string_view FIELD_BPCOST = "bpCost";
  static constexpr std::string_view FIELD_STAR = "star";
  static constexpr std::string_view FIELD_BG = "bg";
  static constexpr std::string_view FIELD_CHARA = "chara";
  static constexpr std::string_view FIELD_BOSSMODEL = "bossModel";
  static constexpr std::string_view FIELD_SP = "sp";
  static constexpr std::string_view FIELD_TYPE = "type";
  static constexpr std::string_view FIELD_TITLE = "title";
  using ReqType = GodRealmReqType;
  using Difficulty = GodRealmDifficulty;

  GodRealmTable() : Table("GodRealmTable") {}

  Rows GetGodRealmDataList(GodRealmTab tab) const;
  const GodRealmData* GetRequestData(int id) const;
  bool IsGodRealmArea(int areaId) const;
};

}  // namespace ilyra
