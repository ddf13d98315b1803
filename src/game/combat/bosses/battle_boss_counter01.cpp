/*
 * Drives the counter stance from hits and clip events. A hit that takes the boss into a lower HP
 * band starts the rising clip, whose end event switches the stance on and starts the count of hits
 * that leads to Counter. The first skill ends the stance at once, but the interruption is played
 * by a later hit.
 */
#include "game/combat/bosses/battle_boss_counter01.h"

#include <utility>

#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {
namespace {

constexpr float kStanceShare = 0.1f;
constexpr int kHitsPerCounter = 10;
constexpr float kCounterDelay = 0.8f;

}  // namespace

ILYRA_DECLARE(BattleBoss_Counter01) {
  HANDLER(OnAnimSkillEnd);
  HANDLER(OnAnimAtk2End);
}

void BattleBoss_Counter01::Start() {
  Base::Start();
  HP_PERCENT75 = static_cast<float>(hp) * 0.75f;
  HP_PERCENT30 = static_cast<float>(hp) * 0.3f;
}

int BattleBoss_Counter01::CalculateDamage(int damage) {
  const int dealt = Base::CalculateDamage(isDefenseState ? ShareOf(damage, kStanceShare) : damage);
  UpdateState();
  return dealt;
}

void BattleBoss_Counter01::OnBattleSkillStart(std::optional<int> skillIndex) {
  Base::OnBattleSkillStart(skillIndex);
  if (!isDefenseState || skillIndex != kFirstSkill) return;
  isDefenseState = false;
  isSkillBreak = true;
  CloseBossBanners();
}

void BattleBoss_Counter01::UpdateState() {
  const auto band = HpBand<Boss_HP_State>(currentHp, {HP_PERCENT30, HP_PERCENT75});
  if (IsDead()) currentHpState = band;
  // While a counter runs, hits are not counted and the band is not recorded, so a threshold
  // crossed now is noticed by the first hit after it.
  if (IsDead() || isAtk2) return;

  ++counterCount;
  if (band < currentHpState) {
    currentHpState = band;
    // In the stance a lower band is only recorded: the stance stays up and does not rise again.
    if (!isDefenseState && !isSkillPlaying) RaiseStance();
  } else if (std::exchange(isSkillBreak, false)) {
    animator->Play("interrupt");
  } else if (isDefenseState && counterCount % kHitsPerCounter == 0) {
    // The count starts at 0 with the stance, so it is hits 10, 20 and so on that get here.
    counterRoutine.Kill();
    counterRoutine = StartRoutine(Counter());
  }
}

void BattleBoss_Counter01::RaiseStance() {
  isSkillPlaying = true;
  // A break left from the last stance would otherwise play the interruption over the new one.
  isSkillBreak = false;
  // A timed attack that hasn't begun yet would play as a counter.
  animator->ResetTrigger(kAttackTrigger);
  animator->Play("skill");
}

void BattleBoss_Counter01::OnAnimSkillEnd() {
  isSkillPlaying = false;
  isDefenseState = true;
  counterCount = 0;
  OpenBossBanner(*this, L("BOSS_STATE_MSG_COUNTER"));
}

Routine BattleBoss_Counter01::Counter() {
  isAtk2 = true;
  animator->SetTrigger(kAttackTrigger);
  co_await Seconds(kCounterDelay);
  // Either side may have fallen during the delay.
  if (!IsStopAttack()) StrikeHeroine(atk);
}

// An attack that falls due while it is held is dropped.
Routine BattleBoss_Counter01::StartAtk() {
  while (co_await WaitForAttack()) {
    if (IsStopAttack()) co_return;
    if (!IsAttackHeld()) animator->SetTrigger(kAttackTrigger);
    co_await NextFrame();
  }
}

}  // namespace ilyra
