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
  using ReqType = GodRealmReqType;
  using Difficulty = GodRealmDifficulty;

  GodRealmTable() : Table("GodRealmTable") {}

  Rows GetGodRealmDataList(GodRealmTab tab) const;
  const GodRealmData* GetRequestData(int id) const;
  bool IsGodRealmArea(int areaId) const;
};

}  // namespace ilyra
