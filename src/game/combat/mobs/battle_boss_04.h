#pragma once

#include "game/combat/mobs/battle_mob_data.h"

namespace ilyra {

// Has a few HP whatever its rows say, and loses the same to every hit.
class BattleBoss_04 final : public BattleMobData {
  ILYRA_COMPONENT(BattleBoss_04, BattleMobData);

 public:
  void Setup(const MobData& mobData, const MobStatsData& mobStatsData) override;
  int CalculateDamage(int) override { return Base::CalculateDamage(FixedInjure); }

 private:
  int FixedHP = 10;
  int FixedInjure = 1;
};

}  // namespace ilyra
