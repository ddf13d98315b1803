#include "game/data/tables/platinum_trial_reward_table.h"

namespace ilyra {

void PlatinumTrialRewardData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("icon", icon);
  row.Read("name", name);
  row.Read("point", point);
  row.ReadNumbered("type", types);
  row.ReadNumbered("itemId", itemids);
  row.ReadNumbered("count", counts);
}

}  // namespace ilyra
