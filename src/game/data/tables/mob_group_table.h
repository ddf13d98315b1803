#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

struct MobGroupData {
  void Read(const TableRow& row);

  int id = 0;
  int mobgroup = 0;
  int mobid = 0;
  int weight = 0;
};

class MobGroupTable : public Table<MobGroupData, &MobGroupData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "mob_group";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_MOBGROUP = "mobgroup";
  static constexpr std::string_view FIELD_MOBID = "mobid";
  static constexpr std::string_view FIELD_WEIGHT = "weight";

  MobGroupTable() : Table("MobGroupTable") {}

  Rows GetAllMobGroupData(int mobgroup) const;
  // Draws by weight. Logs an error and gives null for a group without rows or without weight.
  const MobGroupData* GetRandomMobGroupData(int mobgroup) const;
};

}  // namespace ilyra
