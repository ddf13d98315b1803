/*
 * Keeps one attack routine going and steers it with two flags: clearing isAttack ends the loop,
 * while a hold only delays it. Battle events set the flags, and enabling the boss or a continue
 * replaces the routine with a fresh one. AttackOnTimer waits, asks whether the fight is over and
 * sets an attack trigger; the clip's own event then strikes the heroine.
 */
#include "game/combat/bosses/battle_boss_base.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"

namespace ilyra {

ILYRA_DECLARE(BattleBossBase) {
  FIELD(realmUiOffset);
  HANDLER(OnAnimMobAtkMultiple);
}

void BattleBossBase::Start() {
  Base::Start();
  RestartAtk();
  events.Add(EventID::BattleCharacterDie, this, &Self::OnBattleCharacterDie);
  events.Add(EventID::BattleCharacterContinue, this, &Self::OnBattleCharacterContinue);
  events.Add(EventID::BattleSkillEnd, this, &Self::OnBattleSkillEnd);
  events.Add(EventID::BattlePartnerAttackStart, this, &Self::OnPartnerAttackStart);
  events.Add(EventID::BattlePartnerAttackEnd, this, &Self::OnPartnerAttackEnd);
}

void BattleBossBase::SetEnable(bool enable) {
  Base::SetEnable(enable);
  enable ? RestartAtk() : StopAtk();
}

void BattleBossBase::OnAnimMobShow() {
  Base::OnAnimMobShow();
  isPauseAttack = false;
}

void BattleBossBase::OnAnimMobAtkMultiple(float factor) {
  atk = std::max(atk, 1);
  StrikeHeroine(atk, factor);
}

void BattleBossBase::OnBattleSkillStart(std::optional<int> skillIndex) {
  Base::OnBattleSkillStart(skillIndex);
  isPauseAttack = true;
}

void BattleBossBase::OnBattleCharacterContinue() {
  // Set before the restart, because WaitForAttack ends a routine that finds it false.
  isAttack = true;
  RestartAtk();
}

void BattleBossBase::RestartAtk() {
  StopAtk();
  if (aspd != kNeverAttacks) attackRoutine = StartRoutine(StartAtk());
}

Routine BattleBossBase::StartAtk() {
  Log::Error("StartAtk: every boss must override it");
  co_await NextFrame();
}

bool BattleBossBase::IsStopAttack() const {
  if (isAttack && !IsDead()) return false;
  CloseBossBanners();
  return true;
}

Task<bool> BattleBossBase::WaitForAttack() {
  // Her defeat ends this wait too, or a boss held at that moment would go on waiting.
  co_await Until([this] { return !isAttack || !IsAttackHeld(); });
  if (!isAttack) co_return false;
  co_await Seconds(aspd);
  co_return true;
}

Routine BattleBossBase::AttackOnTimer() {
  constexpr std::array kTriggers{kAttackTrigger, StateHash("isAtk2"), StateHash("isAtk3")};
  while (co_await WaitForAttack()) {
    // A hold may have begun during the aspd seconds. With aspd 2, a hold from 1 s to 5 s moves the
    // attack from 2 s to 5 s, without a new wait.
    co_await Until([this] { return !IsAttackHeld(); });
    if (IsStopAttack()) co_return;
    animator->SetTrigger(kTriggers.at(Random::Range(0, AttackCount())));
    co_await NextFrame();
  }
}

}  // namespace ilyra
