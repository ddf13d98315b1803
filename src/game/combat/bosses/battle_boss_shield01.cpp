/*
 * Runs the shield as a race between counted hits and a timed spell. UpdateState follows each hit,
 * raises a shield when the HP band falls and breaks it when currentShieldCount runs out.
 * StartSpell sets that count, waits spellTime and, if the shield still stands, heals the boss and
 * goes round again. The two share isShieldState: clearing it on a break is what makes the spell
 * end without a heal.
 */
#include "game/combat/bosses/battle_boss_shield01.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {

ILYRA_DECLARE(BattleBoss_Shield01) {
  FIELD(shieldCount_0);
  FIELD(shieldCount_1);
  FIELD(shieldCount_2);
  FIELD(spellTime);
}

void BattleBoss_Shield01::Start() {
  constexpr float kHealedShare = 0.1f;
  Base::Start();
  currentHp_MAX = currentHp;
  HP_PERCENT90 = static_cast<float>(hp) * 0.9f;
  HP_PERCENT60 = static_cast<float>(hp) * 0.6f;
  HP_PERCENT30 = static_cast<float>(hp) * 0.3f;
  revertHp = ShareOf(hp, kHealedShare);
  OpenBossScreen<BreakShieldUI>("UI/ui_breakShield", {this, &Self::OnWindowOpen});
}

void BattleBoss_Shield01::OnWindowOpen(BreakShieldUI* window) {
  breakShieldUI = window;
  window->Setup(spellTime);
  // Stays hidden until StartSpell activates it with a hit count.
  window->DisableUI();
}

void BattleBoss_Shield01::OnDestroy() { breakShieldUI ? breakShieldUI->OnClickCloseBtn() : CloseBossBanners(); }

int BattleBoss_Shield01::CalculateDamage(int damage) {
  if (isShieldState) animator->SetTrigger(kHitTrigger);
  const int dealt = Base::CalculateDamage(isShieldState ? 0 : damage);
  UpdateState();
  return dealt;
}

// An attack whose wait has begun is made, shield or skill notwithstanding.
Routine BattleBoss_Shield01::StartAtk() {
  while (co_await WaitForAttack()) {
    if (IsStopAttack()) co_return;
    animator->SetTrigger(kAttackTrigger);
    co_await NextFrame();
  }
}

auto BattleBoss_Shield01::Band() const -> Boss_HP_State {
  return HpBand<Boss_HP_State>(currentHp, {HP_PERCENT30, HP_PERCENT60, HP_PERCENT90});
}

void BattleBoss_Shield01::UpdateState() {
  if (IsDead()) {
    currentHpState = Boss_HP_State::HP_0;
    return;
  }
  // Counts hits with or without a shield and may go below zero, so the break further down also
  // asks for isShieldState.
  --currentShieldCount;
  if (currentShieldCount > 0 && breakShieldUI) breakShieldUI->OnUpdateShieldValue(currentShieldCount);

  // Only a fall raises a shield. With 1000 HP, a hit that takes the boss from 950 to 500 passes
  // over HP_90 and raises the HP_60 shield alone.
  if (Band() < currentHpState) {
    currentHpState = Band();
    RaiseShield();
  } else if (isShieldState && currentShieldCount <= 0) {
    isShieldState = false;
    animator->Play("interrupt");
    HideShield();
  }
}

void BattleBoss_Shield01::RaiseShield() {
  if (std::ranges::count(triggeredHpState, currentHpState) > 0) {
    return Log::Info("RaiseShield: {} has had its shield", EnumName(currentHpState));
  }
  triggeredHpState.push_back(currentHpState);
  isShieldState = true;
  animator->Play("skill");
  // After a break the old spell may still be waiting; left running, it would find the new shield
  // up and heal too early.
  spellRoutine.Kill();
  spellRoutine = StartRoutine(StartSpell());
}

// Healed above the first band, the shield keeps the hits that were left.
void BattleBoss_Shield01::ChargeShield() {
  switch (currentHpState) {
    case Boss_HP_State::HP_90:
      currentShieldCount = shieldCount_0;
      break;
    case Boss_HP_State::HP_60:
      currentShieldCount = shieldCount_1;
      break;
    case Boss_HP_State::HP_30:
      currentShieldCount = shieldCount_2;
      break;
    default:
      Log::Error("StartSpell: tmpHpState={}", EnumName(currentHpState));
  }
}

Routine BattleBoss_Shield01::StartSpell() {
  while (true) {
    ChargeShield();
    if (breakShieldUI) breakShieldUI->ActiveUI(currentShieldCount);
    OpenBossBanner(*this, L("BOSS_STATE_MSG_SHIELD"));
    co_await Seconds(spellTime);
    if (!isShieldState) co_return;

    currentHp = std::min(currentHp_MAX, SaturatingAdd(currentHp, revertHp));
    SendEvent(EventID::UpdateMobHpSlider, true, this);
    HideShield();
    // The heal can lift the band and so change the next charge. With 1000 HP, 580 becomes 680,
    // which is HP_90, and the shield rises again with shieldCount_0 hits.
    currentHpState = Band();
  }
}

// The window takes the banner with it, unless the player has closed it.
void BattleBoss_Shield01::HideShield() { breakShieldUI ? breakShieldUI->DisableUI() : CloseBossBanners(); }

}  // namespace ilyra
