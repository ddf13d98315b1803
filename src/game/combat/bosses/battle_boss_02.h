#pragma once

#include "game/combat/bosses/battle_boss_base.h"

namespace ilyra {

// Closes up at 80 % and at 30 % of its HP and then takes a tenth of the damage. The first skill breaks the stance,
// which leaves it helpless and taking double for 10 s.
class BattleBoss_02 final : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_02, BattleBossBase);

 public:
  enum class Boss_State { NORMAL, DEFENSE, BREAK };
  enum class Boss_HP_State { HP_0, HP_30, HP_80, HP_100 };

  int CalculateDamage(int damage) override;

 private:
  void Start() override;
  void OnDestroy() override { CloseBossBanners(); }
  void OnBattleSkillStart(std::optional<int> skillIndex) override;
  void OnBattleMobDieEvent(bool) override {}
  Routine StartAtk() override;
  bool IsAttackHeld() const override { return isPauseAttack || currentState == Boss_State::BREAK; }

  void UpdateState();
  void Defend();
  Routine StayBroken();

  Boss_State currentState = Boss_State::NORMAL;
  Boss_HP_State currentHpState = Boss_HP_State::HP_100;
  float hpPercent80 = 0;
  float hpPercent30 = 0;
  // The first skill has started against the stance: hits do full damage, and the next within the band breaks it.
  bool isSkillBreak = false;
};

}  // namespace ilyra
