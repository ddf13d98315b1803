#pragma once

#include "game/data/dropgroup_type.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(DropgroupCategory, weight, chances, cardChances);

struct DropgroupData {
  void Read(const TableRow& row);

  int id = 0;
  int dropGroupId = 0;
  DropgroupType type{};
  int itemId = 0;  // An item, a weapon or a partner card, by type.
  int count = 0;
  DropgroupCategory category{};  // That of a group's first row holds for the whole group.
  int value = 0;                 // A weight, or a chance in hundredths of a percent.
};

class DropgroupTable : public Table<DropgroupData, &DropgroupData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "dropgroup";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_DROPGROUPID = "dropGroupId";
  static constexpr std::string_view FIELD_TYPE = "type";
  static constexpr std::string_view FIELD_ITEMID = "itemId";
  static constexpr std::string_view FIELD_COUNT = "count";
  static constexpr std::string_view FIELD_CATEGORY = "category";
  static constexpr std::string_view FIELD_VALUE = "value";

  DropgroupTable() : Table("DropgroupTable") {}

  // The group's first row.
  const DropgroupData* GetDropgroupData(int dropGroupId) const;
  Rows GetDropgroup(int dropGroupId) const;
  // Draws once from each group and lists what came up. `partnerCardDrop` multiplies the chances of cards.
  Rows GetDropgroupDataListByDropGroupId(const std::vector<int>& dropGroupIds, float partnerCardDrop) const;
};

}  // namespace ilyra
