#pragma once

#include <vector>

#include "game/combat/bosses/battle_boss_base.h"
#include "game/combat/bosses/break_shield_ui.h"

namespace ilyra {

// Raises a shield when its HP first falls to 90 %, 60 % and 30 %. The shield takes no damage and breaks after a number
// of hits; one that outlasts the spell time heals the boss and rises again.
class BattleBoss_Shield01 final : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_Shield01, BattleBossBase);

 public:
  ILYRA_NESTED_ENUM(Boss_HP_State, HP_0, HP_30, HP_60, HP_90, HP_100);

  int CalculateDamage(int damage) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnBattleMobDieEvent(bool) override {}
  Routine StartAtk() override;
  bool IsAttackHeld() const override { return isPauseAttack || isShieldState; }

  Boss_HP_State Band() const;
  void UpdateState();
  void RaiseShield();
  void ChargeShield();
  Routine StartSpell();
  void OnWindowOpen(BreakShieldUI* window);
  void HideShield();

  // The hits that break the first, the second and the third shield.
  int shieldCount_0 = 20;
  int shieldCount_1 = 30;
  int shieldCount_2 = 40;
  float spellTime = 5;

  bool isShieldState = false;
  Boss_HP_State currentHpState = Boss_HP_State::HP_100;
  int revertHp = 0;
  // Each band raises its shield once, however often a heal takes the boss back above it.
  std::vector<Boss_HP_State> triggeredHpState;
  int currentShieldCount = 0;
  float HP_PERCENT90 = 0;
  float HP_PERCENT60 = 0;
  float HP_PERCENT30 = 0;
  Ref<BreakShieldUI> breakShieldUI;
  int currentHp_MAX = 0;
  RoutineHandle spellRoutine;
};

}  // namespace ilyra
