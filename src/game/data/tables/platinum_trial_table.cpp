/*
 * Loads the stages of the ranking trial and tells whether an area belongs to one of them.
 */
#include "game/data/tables/platinum_trial_table.h"

namespace ilyra {

void PlatinumTrialData::Read(const TableRow& row) {
  row.Read(PlatinumTrialTable::FIELD_ID, id);
  row.Read(PlatinumTrialTable::FIELD_TRIALGROUPID, trialGroupId);
  row.Read(PlatinumTrialTable::FIELD_NAME, name);
  row.Read(PlatinumTrialTable::FIELD_RANK, rank);
  row.Read(PlatinumTrialTable::FIELD_LEVEL, level);
  row.Read(PlatinumTrialTable::FIELD_WAVEPOINT, wavePoint);
  row.Read(PlatinumTrialTable::FIELD_CLEARPOINT, clearPoint);
  row.Read(PlatinumTrialTable::FIELD_AREAID, areaId);
  row.Read(PlatinumTrialTable::FIELD_BANNER, banner);
}

// The table is keyed by id, so an area can't be looked up with Find; this scans for a first match
// instead.
bool PlatinumTrialTable::IsPlatinumTrialArea(int areaId) const {
  return First([&](const PlatinumTrialData& trial) { return trial.areaId == areaId; }) != nullptr;
}

}  // namespace ilyra
