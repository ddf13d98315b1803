#pragma once

#include "game/combat/bosses/battle_boss_base.h"

namespace ilyra {

// Takes a counter stance at 75 % and at 30 % of its HP: it takes a tenth of the damage, stops attacking on its timer
// and answers every tenth hit. The first skill breaks the stance.
class BattleBoss_Counter01 final : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_Counter01, BattleBossBase);

 public:
  enum class Boss_HP_State { HP_0, HP_30, HP_75, HP_100 };

  int CalculateDamage(int damage) override;
  // The ends of the clip that raises the stance, and of the counter-attack.
  void OnAnimSkillEnd();
  void OnAnimAtk2End() { isAtk2 = false; }

 private:
  void Start() override;
  void OnDestroy() override { CloseBossBanners(); }
  void OnBattleSkillStart(std::optional<int> skillIndex) override;
  void OnBattleMobDieEvent(bool) override {}
  Routine StartAtk() override;
  bool IsAttackHeld() const override { return isPauseAttack || isSkillPlaying || isDefenseState; }

  void UpdateState();
  void RaiseStance();
  Routine Counter();

  bool isDefenseState = false;
  // The stance is broken, and the next hit within the band shows it.
  bool isSkillBreak = false;
  Boss_HP_State currentHpState = Boss_HP_State::HP_100;
  float HP_PERCENT75 = 0;
  float HP_PERCENT30 = 0;
  int counterCount = 0;
  RoutineHandle counterRoutine;
  // The stance is rising; a counter-attack is running.
  bool isSkillPlaying = false;
  bool isAtk2 = false;
};

}  // namespace ilyra
