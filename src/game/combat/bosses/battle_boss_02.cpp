/*
 * Runs the boss's defensive stance off the hits it takes. Damage is scaled by the current state,
 * handed to the base and followed by UpdateState, which raises the stance on a change of HP band
 * or turns a noted skill break into the broken state. StayBroken ends that state on a timer.
 */
#include "game/combat/bosses/battle_boss_02.h"

#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"
#include "game/framework/localization/localization_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

constexpr float kDefenseShare = 0.1f;
constexpr int kBrokenFactor = 2;
constexpr float kBrokenSeconds = 10;

}  // namespace

ILYRA_DECLARE(BattleBoss_02) {}

void BattleBoss_02::Start() {
  Base::Start();
  hpPercent80 = static_cast<float>(hp) * 0.8f;
  hpPercent30 = static_cast<float>(hp) * 0.3f;
}

int BattleBoss_02::CalculateDamage(int damage) {
  // isSkillBreak switches off both factors. Otherwise a hit of 500 counts as 1000 while broken and
  // as 50 in the stance; doubling in 64 bits can't overflow.
  if (!isSkillBreak && currentState == Boss_State::BREAK) damage = Saturate<int>(int64_t{damage} * kBrokenFactor);
  if (!isSkillBreak && currentState == Boss_State::DEFENSE) damage = ShareOf(damage, kDefenseShare);
  Base::CalculateDamage(damage);
  UpdateState();
  return damage;
}

void BattleBoss_02::OnBattleSkillStart(std::optional<int> skillIndex) {
  Base::OnBattleSkillStart(skillIndex);
  if (skillIndex == kFirstSkill && currentState == Boss_State::DEFENSE) isSkillBreak = true;
}

Routine BattleBoss_02::StartAtk() {
  co_await AttackOnTimer();
  CloseBossBanners();
}

void BattleBoss_02::UpdateState() {
  const auto band = HpBand<Boss_HP_State>(currentHp, {hpPercent30, hpPercent80});
  // The band is stored even while broken, so one entered then doesn't raise its stance when the
  // break ends.
  const bool isNewBand = std::exchange(currentHpState, band) != band;
  if (IsDead()) return;
  if (isNewBand) {
    if (currentState != Boss_State::BREAK) Defend();
  } else if (isSkillBreak && currentState == Boss_State::DEFENSE) {
    isSkillBreak = false;
    CloseBossBanners();
    StartRoutine(StayBroken());
  }
}

void BattleBoss_02::Defend() {
  StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::SKILL_BREAK));
  currentState = Boss_State::DEFENSE;
  animator->SetTrigger("isDefense");
  OpenBossBanner(*this, L("BOSS_STATE_MSG_DEFENSE"));
}

Routine BattleBoss_02::StayBroken() {
  currentState = Boss_State::BREAK;
  animator->Play("break");
  co_await Seconds(kBrokenSeconds);
  // Can't overwrite a new stance, since UpdateState skips Defend while broken.
  currentState = Boss_State::NORMAL;
  if (!IsDead()) animator->SetTrigger("isRevert");
}

}  // namespace ilyra
