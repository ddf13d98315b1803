/*
 * Loads one reward level from its row; the three slots come from numbered columns, so index 0 of
 * types, itemids and counts together describes the first slot.
 */
#include "game/data/tables/platinum_trial_reward_table.h"

namespace ilyra {

void PlatinumTrialRewardData::Read(const TableRow& row) {
  row.Read(PlatinumTrialRewardTable::FIELD_ID, id);
  row.Read(PlatinumTrialRewardTable::FIELD_ICON, icon);
  row.Read(PlatinumTrialRewardTable::FIELD_NAME, name);
  row.Read(PlatinumTrialRewardTable::FIELD_POINT, point);
  row.ReadNumbered(PlatinumTrialRewardTable::FIELD_TYPE, types);
  row.ReadNumbered(PlatinumTrialRewardTable::FIELD_ITEMID, itemids);
  row.ReadNumbered(PlatinumTrialRewardTable::FIELD_COUNT, counts);
}

}  // namespace ilyra
