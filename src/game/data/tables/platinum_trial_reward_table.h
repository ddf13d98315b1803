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

  PlatinumTrialRewardTable() : Table("PlatinumTrialRewardData") {}
};

}  // namespace ilyra
