#pragma once

#include "game/data/dropgroup_type.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

// A level of the daily treasure.
struct PlatinumTrialRewardData {
  void Read(const TableRow& row);

  int id = 0;
  std::string icon;
  std::string name;  // A text id.
  int point = 0;     // The score that earns it.
  std::array<DropgroupType, 3> types{};
  std::array<int, 3> itemids{};  // -1 for an empty slot.
  std::array<int, 3> counts{};
};

class PlatinumTrialRewardTable : public Table<PlatinumTrialRewardData, &PlatinumTrialRewardData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "platinumTrial_reward";
  // FIELD_TYPE, FIELD_ITEMID and FIELD_COUNT also begin the numbered columns type1 to type3, itemId1 to itemId3 and
  // count1 to count3.
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_POINT = "point";
  static constexpr std::string_view FIELD_TYPE = "type";
  static constexpr std::string_view FIELD_ITEMID = "itemId";
  static constexpr std::string_view FIELD_COUNT = "count";

  PlatinumTrialRewardTable() : Table("PlatinumTrialRewardData") {}
};

}  // namespace ilyra
