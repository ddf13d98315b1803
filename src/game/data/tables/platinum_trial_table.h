#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// A stage of a daily ranking trial.
struct PlatinumTrialData {
  void Read(const TableRow& row);

  int id = 0;
  int trialGroupId = 0;  // From 1.
  std::string name;      // A text id.
  int rank = 0;
  int level = 0;
  int wavePoint = 0;
  int clearPoint = 0;
  int areaId = 0;
  std::string banner;
};

class PlatinumTrialTable : public Table<PlatinumTrialData, &PlatinumTrialData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "platinumTrial";

  PlatinumTrialTable() : Table("PlatinumTrialData") {}

  bool IsPlatinumTrialArea(int areaId) const;
};

}  // namespace ilyra
