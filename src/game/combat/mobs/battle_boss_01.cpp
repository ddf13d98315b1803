/*
 * Runs a boss on two tracks. A hit that gets through lowers the HP and may move the boss into a
 * lower phase, which raises a shell that blocks damage until a skill starts. Meanwhile a routine
 * strikes the heroine at intervals, held back by isShowSkillEffect and ended by isAttack or the
 * boss's death.
 */
#include "game/combat/mobs/battle_boss_01.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"
#include "game/combat/bosses/boss_screens.h"

namespace ilyra {

ILYRA_DECLARE(BattleBoss_01) {}

void BattleBoss_01::Start() {
  Log::Error("BattleBoss_01: this old boss logic is no longer used");
  Base::Start();
  // Taken from hp, which Setup must have filled in by now. With 1000 HP the limits are 700 and
  // 300.
  hpPercent70 = static_cast<float>(hp) * 0.7f;
  hpPercent30 = static_cast<float>(hp) * 0.3f;
  RestartAtk();
  events.Add(EventID::BattleCharacterDie, this, &Self::OnBattleCharacterDie);
  events.Add(EventID::BattleCharacterContinue, this, &Self::OnBattleCharacterContinue);
  events.Add(EventID::BattlePartnerAttackStart, this, &Self::OnPartnerAttackStart);
  events.Add(EventID::BattlePartnerAttackEnd, this, &Self::OnSkillEffectEnd);
}

void BattleBoss_01::OnDestroy() { CloseBossBanners(); }

int BattleBoss_01::CalculateDamage(int damage) {
  if (isShellActivate) return 0;
  Base::CalculateDamage(damage);
  UpdateBossHpState();
  return damage;
}

void BattleBoss_01::OnBattleMobHitEvent() {
  if (!isShellActivate && !IsDead()) animator->SetTrigger(kHitTrigger);
}

void BattleBoss_01::OnBattleSkillStart(std::optional<int> skillIndex) {
  Base::OnBattleSkillStart(skillIndex);
  isShellActivate = false;
}

void BattleBoss_01::OnBattleCharacterContinue() {
  // Set before the restart, as the routine tests it straight away and would end.
  isAttack = true;
  RestartAtk();
}

void BattleBoss_01::UpdateBossHpState() {
  // Death is ruled out first because 0 HP would also pass the 30 % test, and 30 % comes before 70
  // % for the same reason. With 1000 HP, a hit from 800 to 250 goes straight to HP_30 and raises
  // one shell.
  if (IsDead()) {
    Log::Error("mob is dead, don't activate shell");
  } else if (static_cast<float>(currentHp) <= hpPercent30) {
    currentState = Boss_State::HP_30;
  } else if (static_cast<float>(currentHp) <= hpPercent70) {
    currentState = Boss_State::HP_70;
  }
  if (std::exchange(currentShellState, currentState) != currentState) RaiseShell();
  Log::Info("UpdateBossHpState: currentState={}", EnumName(currentState));
}

void BattleBoss_01::RaiseShell() {
  isShellActivate = true;
  isShowSkillEffect = true;
  OpenBossBanner(*this, "skill name", {this, &Self::OnSkillEffectEnd});
  // A flinch that is still due would bring it straight out again.
  animator->ResetTrigger(kHitTrigger);
  animator->Play("anim_boss01_skill");
}

void BattleBoss_01::RestartAtk() {
  attackRoutine.Kill();
  if (aspd != kNeverAttacks) attackRoutine = StartRoutine(StartAtk());
}

Routine BattleBoss_01::StartAtk() {
  constexpr float kWindUp = 0.5f;
  while (isAttack) {
    // With an aspd of 2, strikes come a little over 2.5 seconds apart, wind-up included.
    co_await Seconds(aspd);
    if (!isShowSkillEffect) {
      if (!isAttack || IsDead()) co_return;
      animator->SetTrigger(kAttackTrigger);
      co_await Seconds(kWindUp);
      // Asked again, since either side may have died during the wind-up.
      if (!isAttack || IsDead()) co_return;
      StrikeHeroine(atk);
    }
    co_await NextFrame();
  }
}

}  // namespace ilyra
