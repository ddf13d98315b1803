/*
 * Fills in a mob from its rows, then replaces its HP with a fixed number.
 */
#include "game/combat/mobs/battle_boss_04.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BattleBoss_04) {
  FIELD(FixedHP);
  FIELD(FixedInjure);
}

void BattleBoss_04::Setup(const MobData& mobData, const MobStatsData& mobStatsData) {
  Base::Setup(mobData, mobStatsData);
  // Must follow the base, which sets both from the rows.
  currentHp = hp = FixedHP;
}

}  // namespace ilyra
