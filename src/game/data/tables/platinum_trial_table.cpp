#include "game/data/tables/platinum_trial_table.h"

namespace ilyra {

void PlatinumTrialData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("trialGroupId", trialGroupId);
  row.Read("name", name);
  row.Read("rank", rank);
  row.Read("level", level);
  row.Read("wavePoint", wavePoint);
  row.Read("clearPoint", clearPoint);
  row.Read("areaId", areaId);
  row.Read("banner", banner);
}

bool PlatinumTrialTable::IsPlatinumTrialArea(int areaId) const {
  return First([&](const PlatinumTrialData& trial) { return trial.areaId == areaId; }) != nullptr;
}

}  // namespace ilyra
