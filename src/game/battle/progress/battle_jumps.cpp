/*
 * Moves the fight to an area outside the normal order by writing the target into the record and
 * then handing over to `scene.Setup` or a progression routine. Both player jumps turn back while a
 * skill, a spawn or a kill is running, since those still work on the current mob; after that they
 * close attacks, hide the mob's bar and remove the mob. The realm jump comes in two parts: a plain
 * check, then a routine that stores where the player was and runs the heroine out before the new
 * area is set up.
 */
#include "game/battle/progress/battle_jumps.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {

void BattleJumps::OnBattleJumpToBossArea() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  if (state.isSkillAttackMob) return;
  if (state.isShowNextPhaseMob || state.isShowMobDie) {
    Log::Error("OnBattleJumpToBossArea: a spawn or a kill is running");
    return;
  }
  SendEvent(EventID::MenuUiEnableJumpToBossBtn, false);
  if (!record.CanJumpToBossArea) return;
  // Spent before the field changes, so a second press finds it false and stops at the test above.
  record.CanJumpToBossArea = false;
  state.canAttackMob = false;
  scene.hits.UpdateMobHpBar(false);
  scene.spawner.DestroyCurrentBattleMob();
  const int next = state.currentAreaID + 1;
  const AreaCategory category = state.CategoryOf(next);
  // Only these two kinds are entered directly. With area 7 current and area 8 a `boss_bgm`, both
  // record fields become 8 and area 8 is set up at once; any other successor, or none, is left to
  // the normal step to the next position.
  if (state.HasArea(next) && (category == AreaCategory::boss_towertop || category == AreaCategory::boss_bgm)) {
    record.CurrentAreaID = next;
    record.LastAreaID = next;
    scene.Setup(next);
  } else {
    StartRoutine(scene.progression.State_GotoNextAreaPos());
  }
}

// Each refusal lifts `isPause`, which `KillSequence::NextMob` raised when the realm was found;
// otherwise the fight would stay paused. A window closed without a challenge leaves `isChallenge`
// false and takes the first of these exits. On success the pause lasts until the run-out is over.
void BattleJumps::OnBattleJumpToRealmArea() {
  BattleState& state = scene.state;
  RealmFinder* finder = state.realmFinder;
  if (!finder || !finder->isChallenge) {
    state.isPause = false;
    return;
  }
  if (state.isSkillAttackMob || state.isShowNextPhaseMob || state.isShowMobDie ||
      !scene.heroine().IsAnimatorIdleState()) {
    OpenInfoDialog({.title = "", .desc = L(UI_REALM_CHALLENGE_RETRY)});
    state.isPause = false;
    return;
  }
  state.canAttackMob = false;
  IlyraPlayerData::instance().LastAreaID = state.currentAreaID;
  scene.hits.UpdateMobHpBar(false);
  StartRoutine(State_GoRealmArea());
}

Routine BattleJumps::State_GoRealmArea() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  RealmFinder* finder = state.realmFinder;
  SendEvent(EventID::OnEnableRealmBtn, false);
  if (!finder || !state.HasArea(finder->selectRealmAreaId)) {
    // The fight goes on where it was rather than with attacks off for good.
    Log::Error("Can't find Select Realm ID :{}", finder ? finder->selectRealmAreaId : -1);
    SendEvent(EventID::OnEnableRealmBtn, true);
    state.isPause = false;
    // Attacks reopen only for a living mob, so a dead one can't be hit a second time.
    state.canAttackMob = state.currentBattleMobData && !state.currentBattleMobData->IsDead();
    co_return;
  }
  scene.hits.UpdateCharacterHpBar(false);
  if (scene.fairyAnimController) scene.fairyAnimController->HideFairy();
  record.CurrentAreaID = finder->selectRealmAreaId;
  record.SelectRealmIdx = finder->selectIdx;
  if (finder->selectIdx >= 0 && finder->selectIdx < static_cast<int>(record.ListRealmId.size())) {
    IlyraAnalyticsManager::LogRealm("enter", std::to_string(record.ListRealmId[finder->selectIdx]));
  }
  // Progress is kept as a whole percentage with the fraction cut off: 3 kills of 8 are 0.375 and
  // become 37. It must be read before `Setup`, while the state still points at the area being
  // left.
  if (record.CanJumpToBossArea) {
    record.LastAreaProgress = 100;
    SendEvent(EventID::MenuUiEnableJumpToBossBtn, false);
  } else {
    record.LastAreaProgress = static_cast<int>(scene.spawner.GetQuestCompleteProgress() * 100);
  }
  // Saved ahead of the run-out, which takes several seconds, so a quit in between finds the
  // realm's area already in the record.
  IlyraPlayerData::SaveToStorage(false);
  scene.spawner.DestroyCurrentBattleMob();
  co_await scene.progression.RunOut();
  co_await Seconds(AreaProgression::kRunOutWait);
  state.isPause = false;
  scene.progression.PartnerOut();
  scene.heroine().PlayIdle();
  scene.Setup(finder->selectRealmAreaId);
}

Routine BattleJumps::State_DebugGotoNextAreaPos() {
  BattleState& state = scene.state;
  Log::Info("State_DebugGotoNextAreaPos");
  state.canAttackMob = false;
  state.currentAreaID = 0;
  if (!state.HasArea(0)) {
    Log::Error("Can't find debug area in table");
    co_return;
  }
  IlyraPlayerData::instance().CurrentAreaID = 0;
  scene.TryStartShowNextPhaseMob(true);
}

Routine BattleJumps::State_DebugGotoStartPos() {
  scene.TryStartShowNextPhaseMob(true);
  co_return;
}

// The move isn't awaited: it takes 2 seconds beside a wait of `kRunOutWait`, 4 seconds, so the run
// clip goes on for a while after the offset has arrived.
Routine BattleJumps::State_ShowReward() {
  scene.heroine().PlayRun();
  if (scene.offsetIlyra) Tween::MoveX(*scene.offsetIlyra, kAreaWidth, 2).WithEase(Ease::linear);
  co_await Seconds(AreaProgression::kRunOutWait);
  scene.heroine().PlayIdle();
}

}  // namespace ilyra
