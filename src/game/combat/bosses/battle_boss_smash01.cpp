#include "game/combat/bosses/battle_boss_smash01.h"

#include <utility>

#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kSmashTrigger = "isSmash";
constexpr std::string_view kInterruptTrigger = "isInterrupt";
// From the start of the swing until the hammer lands.
constexpr float kSmashDelay = 0.6f;

}  // namespace

ILYRA_DECLARE(BattleBoss_Smash01) {
  FIELD(ChargeTime);
  FIELD(MagnifyingPower);
}

void BattleBoss_Smash01::OnBattleSkillStart(std::optional<int> skillIndex) {
  Base::OnBattleSkillStart(skillIndex);
  skillflag = skillIndex;
}

void BattleBoss_Smash01::OnBattleSkillEnd() {
  Base::OnBattleSkillEnd();
  if (!isCharing || (skillflag != kFirstSkill && !IsDead())) return;
  animator->SetTrigger(kInterruptTrigger);
  SetChargeState(false);
}

void BattleBoss_Smash01::StopAtk() {
  Base::StopAtk();
  SetChargeState(false);
}

bool BattleBoss_Smash01::StartCharge() {
  if (attackCount < useSkillFlag) return false;
  attackCount = 0;
  return true;
}

void BattleBoss_Smash01::SetChargeState(bool charging) {
  if (std::exchange(isCharing, charging) == charging) return;
  animator->SetBool("isSkill", charging);
  if (charging) return OpenBossBanner(*this, L("BOSS_STATE_MSG_SMASH"));
  // A swing that never began must not cut the next charge short.
  animator->ResetTrigger(kSmashTrigger);
  CloseBossBanners();
}

// The charge is decided before the wait, so that an attack cut off by a defeat still counts towards it; after a
// continue the three attacks come first again.
Routine BattleBoss_Smash01::StartAtk() {
  while (isAttack) {
    if (IsAttackHeld()) {
      co_await NextFrame();
      continue;
    }
    const bool charges = StartCharge();
    co_await Seconds(aspd);
    if (IsStopAttack()) co_return;
    if (charges) {
      co_await ChargeAndSmash();
    } else {
      animator->SetTrigger(kAttackTrigger);
      ++attackCount;
    }
    co_await NextFrame();
  }
}

Routine BattleBoss_Smash01::ChargeAndSmash() {
  SetChargeState(true);
  co_await Seconds(ChargeTime);
  // A defeat during the charge leaves the boss charging under its banner until here.
  if (IsStopAttack()) {
    SetChargeState(false);
    co_return;
  }
  if (isCharing) {
    animator->SetTrigger(kSmashTrigger);
    co_await Seconds(kSmashDelay);
    StrikeHeroine(atk, MagnifyingPower);
    SetChargeState(false);
  }
  animator->ResetTrigger(kHitTrigger);
}

}  // namespace ilyra
