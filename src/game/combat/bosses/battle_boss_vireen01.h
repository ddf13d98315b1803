#pragma once

#include "game/combat/bosses/battle_boss_base.h"
#include "game/combat/bosses/boss_skill_effect_ui.h"

namespace ilyra {

// Vireen fights from behind a guard that only the ultimate skill breaks, and answers the first skill with a phantom
// counter. She keeps a banner of her own for the whole fight, which nobody else closes.
class BattleBoss_Vireen01 final : public BattleBossBase {
  ILYRA_COMPONENT(BattleBoss_Vireen01, BattleBossBase);

 public:
  int CalculateDamage(int damage) override;
  void OnAnimMobShow() override;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnBattleSkillStart(std::optional<int> skillIndex) override;
  // She flinches from `CalculateDamage`, which knows whether she is countering.
  void OnBattleMobHitEvent() override {}
  void OnBattleMobDieEvent(bool) override {}
  Routine StartAtk() override;

  void UpdateState(int damage);
  void SetGuard(bool isUp);
  Routine BreakGuard();
  Routine PhantomCounter();
  void OnBannerOpen(BossSkillEffectUI* banner);
  void ShowBanner(std::string_view textId);
  void HideBanner();

  // The share of the damage that gets through her guard, and the seconds until a broken guard is back.
  float damageDefensePercent = 0;
  float idle2BackTime = 30;
  // The guard is up.
  bool isIdle1 = true;
  // The last skill that she has not answered yet.
  std::optional<int> damageSkill;
  bool isPhantomCounter = false;
  RoutineHandle guardReturn;
  Ref<BossSkillEffectUI> bossSkillEffectUI;
};

}  // namespace ilyra
