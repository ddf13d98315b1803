/*
 * Declares the trial stage record and the table that keeps such records by id. Read fills a record
 * through the FIELD_ names, so those have to agree with the columns of the data.
 */
#pragma once

#include "game/framework/tables/table_base.h"

namespace ilyra {

// A stage of a daily ranking trial.
struct PlatinumTrialData {
  void Read(const TableRow& row);

  int id = 0;
  int trialGroupId = 0;  // From 1.
  // Read stores it untranslated, so code that shows it has to look the text up.
  std::string name;      // A text id.
  int rank = 0;
  int level = 0;
  int wavePoint = 0;
  int clearPoint = 0;
  // Not the key: IsPlatinumTrialArea searches the rows for it, and several stages may share one
  // area.
  int areaId = 0;
  std::string banner;
};

class PlatinumTrialTable : public Table<PlatinumTrialData, &PlatinumTrialData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "platinumTrial";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_TRIALGROUPID = "trialGroupId";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_RANK = "rank";
  static constexpr std::string_view FIELD_LEVEL = "level";
  static constexpr std::string_view FIELD_WAVEPOINT = "wavePoint";
  static constexpr std::string_view FIELD_CLEARPOINT = "clearPoint";
  static constexpr std::string_view FIELD_AREAID = "areaId";
  static constexpr std::string_view FIELD_BANNER = "banner";

  PlatinumTrialTable() : Table("PlatinumTrialData") {}

  bool IsPlatinumTrialArea(int areaId) const;
};

}  // namespace ilyra
