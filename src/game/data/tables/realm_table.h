#pragma once

#include "game/data/dropgroup_type.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

// A bonus boss that turns up while the player fights.
struct RealmData {
  void Read(const TableRow& row);

  int id = 0;
  std::string realmName;
  int bossLV = 0;
  std::string bossName;   // With its level in front.
  std::string bossModel;  // Below "Battle/".
  int star = 0;
  int starWeight = 0;  // Among the realms of its star.
  int level = 0;
  double time = 0;  // The minutes that it stays once found.
  int areaId = 0;
  int sp = 0;
  std::array<DropgroupType, 3> types{};
  std::array<int, 3> ids{};  // A weapon where the type says so, else an item.
};

class RealmTable : public Table<RealmData, &RealmData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "realm";
  // FIELD_TYPE and FIELD_ID also begin the numbered columns type1 to type3 and id1 to id3.
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_REALMNAME = "realmName";
  static constexpr std::string_view FIELD_BOSSLV = "bossLV";
  static constexpr std::string_view FIELD_BOSSNAME = "bossName";
  static constexpr std::string_view FIELD_BOSSMODEL = "bossModel";
  static constexpr std::string_view FIELD_STAR = "star";
  static constexpr std::string_view FIELD_STARWEIGHT = "starWeight";
  static constexpr std::string_view FIELD_LEVEL = "level";
  static constexpr std::string_view FIELD_TIME = "time";
  static constexpr std::string_view FIELD_AREAID = "areaId";
  static constexpr std::string_view FIELD_SP = "sp";
  static constexpr std::string_view FIELD_TYPE = "type";

  RealmTable() : Table("RealmTable") {}

  Rows GetRealmDataList(int star) const;
  bool IsRealmArea(int areaId) const;
};

}  // namespace ilyra
