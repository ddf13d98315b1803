#pragma once

#include "game/combat/bosses/battle_boss_base.h"

namespace ilyra {

// After every three attacks it charges, and then smashes for several times its attack. The first skill interrupts the
// charge if it ends in time; other skills don't even delay it.
class BattleBoss_Smash01 final : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_Smash01, BattleBossBase);

 private:
  // The attacks between two charges.
  static constexpr int useSkillFlag = 3;

  void OnDestroy() override { CloseBossBanners(); }
  void OnBattleSkillStart(std::optional<int> skillIndex) override;
  void OnBattleSkillEnd() override;
  void OnBattleMobDieEvent(bool) override {}
  Routine StartAtk() override;
  void StopAtk() override;

  // True once the attacks are counted off, and starts the count again.
  bool StartCharge();
  void SetChargeState(bool charging);
  Routine ChargeAndSmash();

  float ChargeTime = 5;
  float MagnifyingPower = 3;
  int attackCount = 0;
  bool isCharing = false;
  // The skill that was started last.
  std::optional<int> skillflag;
};

}  // namespace ilyra
