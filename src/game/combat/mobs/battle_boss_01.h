#pragma once

#include "engine/routine/routine.h"
#include "game/combat/mobs/battle_mob_data.h"

namespace ilyra {

// The retired shell boss, which no area uses any more. It raises a shell at 70 % and at 30 % of its HP that any skill
// drops, and strikes on a timer of its own that knows nothing of pauses.
class BattleBoss_01 final : public BattleMobData {
  ILYRA_COMPONENT(BattleBoss_01, BattleMobData);

 public:
  ILYRA_NESTED_ENUM(Boss_State, HP_0, HP_5, HP_30, HP_70, HP_100);

  int CalculateDamage(int damage) override;
  void OnAnimInstantiateParticle(const std::string&) override {}

 private:
  void Start() override;
  void OnDestroy() override;
  void OnBattleMobHitEvent() override;
  void OnBattleSkillStart(std::optional<int> skillIndex) override;
  void OnBattleCharacterDie() { isAttack = false; }
  void OnBattleCharacterContinue();
  void OnPartnerAttackStart() { isShowSkillEffect = true; }
  void OnSkillEffectEnd() { isShowSkillEffect = false; }

  void UpdateBossHpState();
  void RaiseShell();
  void RestartAtk();
  Routine StartAtk();

  float hpPercent70 = 0;
  float hpPercent30 = 0;
  bool isShellActivate = false;
  bool isAttack = true;
  // The phase it is in, and the one whose shell it raised last.
  Boss_State currentState = Boss_State::HP_100;
  Boss_State currentShellState = Boss_State::HP_100;
  RoutineHandle attackRoutine;
  // Its banner is open or the partner is striking, and it doesn't attack.
  bool isShowSkillEffect = false;
};

}  // namespace ilyra
