/*
 * Keeps a guard up from the start and answers skills through the hits that follow them.
 * OnBattleSkillStart notes the skill in damageSkill; CalculateDamage uses it to decide whether the
 * guard applies, and UpdateState then spends it on a counter for the first skill or a broken guard
 * for the ultimate. Two routines run the timed parts and share the banner, which isIdle1 decides
 * once the counter is over.
 */
#include "game/combat/bosses/battle_boss_vireen01.h"

#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_rules.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kGuardText = "BOSS_VIREEN_SKILL";
constexpr std::string_view kCounterText = "BOSS_VIREEN_SKILL_2";
constexpr std::string_view kGuardBackTrigger = "isBack";
constexpr float kCounterSeconds = 1.3f;

}  // namespace

ILYRA_DECLARE(BattleBoss_Vireen01) {
  FIELD(damageDefensePercent);
  FIELD(idle2BackTime);
}

void BattleBoss_Vireen01::Start() {
  Base::Start();
  SetGuard(true);
  OpenBossScreen<BossSkillEffectUI>(BossSkillEffectUI::kPath, {this, &Self::OnBannerOpen});
}

void BattleBoss_Vireen01::OnDestroy() {
  if (bossSkillEffectUI) UIManager::instance().CloseUI(&bossSkillEffectUI->object());
}

void BattleBoss_Vireen01::OnAnimMobShow() {
  Base::OnAnimMobShow();
  ShowBanner(kGuardText);
}

int BattleBoss_Vireen01::CalculateDamage(int damage) {
  // The guard works against plain hits and the first two skills; after any other skill a hit goes
  // through whole, even with the guard up.
  const bool isGuarded = isIdle1 && (!damageSkill || damageSkill == kFirstSkill || damageSkill == kSecondSkill);
  const int dealt = Base::CalculateDamage(isGuarded ? ShareOf(damage, damageDefensePercent) : damage);
  UpdateState(dealt);
  return dealt;
}

void BattleBoss_Vireen01::OnBattleSkillStart(std::optional<int> skillIndex) {
  Base::OnBattleSkillStart(skillIndex);
  damageSkill = skillIndex;
  if (skillIndex == kUltimateSkill) HideBanner();
}

// An attack that falls due during a skill is dropped.
Routine BattleBoss_Vireen01::StartAtk() {
  while (isAttack) {
    // The wait is not stretched by a hold: with aspd 2, an attack lost at 4 s is followed by the
    // next chance at 6 s.
    co_await Seconds(aspd);
    if (!isPauseAttack && !IsStopAttack()) animator->SetTrigger(kAttackTrigger);
  }
}

void BattleBoss_Vireen01::UpdateState(int damage) {
  // During the counter damageSkill is left as it is, so an ultimate that hits now can still break
  // the guard afterwards.
  if (isDieAnimPlayed || isPhantomCounter) return;
  if (damageSkill == kFirstSkill) {
    damageSkill.reset();
    StartRoutine(PhantomCounter());
    return;
  }
  if (damageSkill == kUltimateSkill) {
    damageSkill.reset();
    // Every break earns the full time.
    guardReturn.Kill();
    guardReturn = StartRoutine(BreakGuard());
  }
  if (damage > 0) animator->SetTrigger(kHitTrigger);
}

void BattleBoss_Vireen01::SetGuard(bool isUp) {
  isIdle1 = isUp;
  animator->SetBool("isIdle1", isUp);
}

Routine BattleBoss_Vireen01::BreakGuard() {
  SetGuard(false);
  // A trigger left over from an earlier return could otherwise cut the break short.
  animator->ResetTrigger(kGuardBackTrigger);
  animator->Play("anim_VireenBoss_break");
  co_await Seconds(idle2BackTime);
  SetGuard(true);
  animator->SetTrigger(kGuardBackTrigger);
  ShowBanner(kGuardText);
}

// Its hits come from the clip.
Routine BattleBoss_Vireen01::PhantomCounter() {
  isPhantomCounter = true;
  animator->Play("PhantomCounter");
  ShowBanner(kCounterText);
  co_await Seconds(kCounterSeconds);
  isPhantomCounter = false;
  // The guard may have returned during the counter, so isIdle1 is read only now.
  isIdle1 ? ShowBanner(kGuardText) : HideBanner();
}

void BattleBoss_Vireen01::OnBannerOpen(BossSkillEffectUI* banner) {
  bossSkillEffectUI = banner;
  HideBanner();
}

void BattleBoss_Vireen01::ShowBanner(std::string_view textId) {
  if (bossSkillEffectUI) bossSkillEffectUI->Show(L(textId));
}

void BattleBoss_Vireen01::HideBanner() {
  if (bossSkillEffectUI) bossSkillEffectUI->Hide();
}

}  // namespace ilyra
