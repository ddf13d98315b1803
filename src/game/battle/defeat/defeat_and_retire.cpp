/*
 * Applies a boss's blow to the heroine and, once her health is gone, leads through the defeat
 * screen to a continue or a retreat. A retreat takes one of three ways: home, a fresh
 * `scene.Setup`, or a scroll back through `State_GotoPrevAreaPos`. The scene's `currentAreaID`
 * says where the fight is now, while the player record holds where play resumes, so each path has
 * to leave the two in agreement. `canAttackMob` also serves as the latch that keeps one defeat
 * from being handled twice.
 */
#include "game/battle/defeat/defeat_and_retire.h"

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/battle/screens/retire_ui.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {
namespace {

IlyraPlayerData& Record() { return IlyraPlayerData::instance(); }

// Areas of these two categories are left through `scene.Setup`; other boss areas scroll back with
// `State_GotoPrevAreaPos`.
bool IsFinale(AreaCategory category) {
  return category == AreaCategory::boss_towertop || category == AreaCategory::boss_bgm;
}

}  // namespace

// A dodge doesn't return early: it sets the damage to 0 and lets the rest run, so the health bar
// is redrawn only if `CalculateDamage` still reports a loss.
void DefeatAndRetire::OnBattleBossAtk(float damage) {
  BattleState& state = scene.state;
  CharacterControllerBase& heroine = scene.heroine();
  if (heroine.isDodgeAddDamage) {
    state.isDodgeSuccess = true;
    heroine.PlaySkill_01_Shadow();
    damage = 0;
  }
  const BattleMobData* mob = state.currentBattleMobData;
  if (!mob || mob->IsDead()) return;
  if (heroine.CalculateDamage(Saturate<int>(damage)) > 0) scene.hits.UpdateCharacterHpBar(false);
  // `State_ShowPlayerDieUI` clears `canAttackMob` before its first wait, so another blow landing
  // on a heroine with no health stops here and opens no second screen.
  if (heroine.battleHP > 0 || !state.canAttackMob) return;
  SendEvent(EventID::BattleCharacterDie);
  SendEvent(EventID::MenuUiEnableRetireBossBtn, false);
  StartRoutine(State_ShowPlayerDieUI());
}

Routine DefeatAndRetire::State_ShowPlayerDieUI() {
  Log::Info("State_ShowPlayerDieUI");
  scene.state.canAttackMob = false;
  const Ref<RetireUI> screen = co_await Open<RetireUI>(PATH_RETIRE_UI, TransferEffect::ANIMATION, true);
  // The trial clock is paused after this test, so a screen that fails to open doesn't stop it.
  if (!screen) co_return;
  BattleHooks::instance().pauseTrialClock();
  scene.state.retireUI = &screen->object();
  SendEvent(EventID::UpdateVioletAmountWindow, true);
  screen->Setup();
}

void DefeatAndRetire::OnBattleContinueBoss() {
  CharacterControllerBase& heroine = scene.heroine();
  SendEvent(EventID::PlayParticle, std::string(PARTICLE_REVIVE));
  // Health is refilled before the bar is redrawn and before attacks are allowed again; otherwise
  // the next blow would find her still at zero.
  heroine.battleHP = heroine.battleHPMax;
  scene.hits.UpdateCharacterHpBar(false);
  scene.state.canAttackMob = true;
  SendEvent(EventID::BattleCharacterContinue);
  BattleHooks::instance().resumeTrialClock();
}

void DefeatAndRetire::LeaveBossFight() {
  // A blow already on its way may still finish the mob; its kill must not count for the area she falls back to.
  scene.state.isLeavingMob = true;
  SendEvent(EventID::MenuUiEnableRetireBossBtn, false);
  SendEvent(EventID::OnEnableRealmBtn, true);
  SendEvent(EventID::BattleCharacterDie);
  SendEvent(EventID::CloseBossSkillEffectUI);
}

void DefeatAndRetire::RetireFromFinale() {
  IlyraPlayerData& record = Record();
  // The caller must have stored the target area in `CurrentAreaID` already, because it is copied
  // to `LastAreaID` and then entered.
  record.LastAreaID = record.CurrentAreaID;
  scene.hits.UpdateMobHpBar(false);
  scene.spawner.DestroyCurrentBattleMob();
  scene.Setup(record.CurrentAreaID);
}

// The order of the tests matters: a trial ends without touching the record, and a realm returns to
// `LastAreaID` rather than to the area numbered one lower.
void DefeatAndRetire::OnBattleRetireBoss() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = Record();
  BattleHooks& hooks = BattleHooks::instance();
  if (hooks.isTrialActive()) {
    hooks.endTrial(false);
    return;
  }
  if (record.SelectGodRealmIdx != -1) {
    Log::Info("OnBattleRetireBoss: leaving the god realm");
    record.CurrentAreaID = record.LastAreaID;
    record.SelectGodRealmIdx = -1;
    scene.progression.ChangeToHomeTopScene();
    return;
  }
  if (record.SelectRealmIdx != -1) {
    Log::Info("OnBattleRetireBoss: leaving the realm");
    scene.hits.UpdateMobHpBar(false);
    scene.spawner.DestroyCurrentBattleMob();
    record.CurrentAreaID = record.LastAreaID;
    // Cleared before `Setup`, because the area entry reads this index to decide whether she is in
    // a realm.
    record.SelectRealmIdx = -1;
    if (state.realmFinder) state.realmFinder->isChallenge = false;
    scene.Setup(record.CurrentAreaID);
    return;
  }
  if (IsFinale(state.CategoryOf(state.currentAreaID))) {
    Log::Info("OnBattleRetireBoss: back from the finale");
    record.CanJumpToBossArea = true;
    record.CurrentAreaID = state.currentAreaID - 1;
    RetireFromFinale();
    return;
  }
  if (record.CanJumpToBossArea) {
    // She fell again in an area that she had already been sent back to: she starts it over where she is.
    Log::Info("CanJumpToBossArea == true");
    scene.hits.UpdateMobHpBar(false);
    scene.spawner.DestroyCurrentBattleMob();
    scene.Setup(state.currentAreaID);
    return;
  }
  record.CurrentAreaID = state.currentAreaID - 1;
  record.CanJumpToBossArea = true;
  LeaveBossFight();
  StartRoutine(State_GotoPrevAreaPos());
}

void DefeatAndRetire::OnClickMenuUiRetireBoss() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = Record();
  // Refused while a skill is still striking the mob.
  if (state.isSkillAttackMob) return;
  // The mob is left behind, so nothing more may hit it or count its death for this area.
  state.canAttackMob = false;
  LeaveBossFight();
  record.CurrentAreaID = state.currentAreaID - 1;
  record.CanJumpToBossArea = true;
  if (IsFinale(state.CategoryOf(state.currentAreaID))) {
    RetireFromFinale();
  } else {
    StartRoutine(State_GotoPrevAreaPos());
  }
}

Routine DefeatAndRetire::State_GotoPrevAreaPos() {
  BattleState& state = scene.state;
  const IlyraPlayerData& record = Record();
  scene.hits.UpdateMobHpBar(false);
  // The id drops twice because `State_GotoNextAreaPos` adds one. From boss area 10, the map label
  // is built at 9, the view jumps to the place of 8, and the run then ends in 9.
  state.currentAreaID -= 1;
  const bool inRealm = record.SelectRealmIdx != -1 || record.SelectGodRealmIdx != -1;
  if (inRealm || !record.CanJumpToBossArea) {
    SendEvent(EventID::MenuUiUpdateMap, state.CurrentAreaName(), scene.spawner.GetQuestCompleteProgress());
  }
  state.currentAreaID -= 1;
  co_await scene.areaEntry.MoveBattleBgLocalX(false, true);
  scene.spawner.DestroyCurrentBattleMob();
  scene.hits.UpdateCharacterHpBar(false);
  Log::Info("State_GotoPrevAreaPos: currentAreaID={}", state.currentAreaID);
  StartRoutine(scene.progression.State_GotoNextAreaPos());
  if (Object* screen = state.retireUI) {
    UIManager::instance().CloseUI(screen, {}, TransferEffect::FADE);
    SendEvent(EventID::UpdateVioletAmountWindow, false);
  }
  state.retireUI = nullptr;
}

void DefeatAndRetire::OnBattleMobFlee() { scene.TryStartShowMobDie(BattleMobDieType::Flee); }

}  // namespace ilyra
