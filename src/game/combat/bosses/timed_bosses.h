// The bosses that do nothing but attack on their timer.
#pragma once

#include "game/combat/bosses/battle_boss_base.h"

namespace ilyra {

class BattleBoss_Slime01 final : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_Slime01, BattleBossBase);

 private:
  Routine StartAtk() override { return AttackOnTimer(); }
};

// Teaches boss fights, and falls the same way whatever kills it.
class BattleBoss_03 : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_03, BattleBossBase);

 private:
  Routine StartAtk() override;
  void OnBattleMobDieEvent(bool) override {}
};

// These two do the same, with one of two and one of three attacks at random.
class BattleBoss_Fairy01 final : public BattleBoss_03 {
  ILYRA_COMPONENT(BattleBoss_Fairy01, BattleBoss_03);

 private:
  int AttackCount() const override { return 2; }
};

class BattleBoss_Fairy02 final : public BattleBoss_03 {
  ILYRA_COMPONENT(BattleBoss_Fairy02, BattleBoss_03);

 private:
  int AttackCount() const override { return 3; }
};

}  // namespace ilyra
