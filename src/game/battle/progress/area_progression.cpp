/*
 * Decides what follows a cleared area: a scroll to the next one, a reload through `scene.Setup`,
 * or the way home. The clear routines first settle the player record, then hand over to
 * `State_GotoNextAreaPos`, `State_GotoNextAreaMap` or `ChangeToHomeTopScene`. Both `State_`
 * routines add one to `currentAreaID` themselves, so a caller that wants a particular area sets
 * the id one lower. `End` closes the clearing by dropping `isShowMobDie` and saving.
 */
#include "game/battle/progress/area_progression.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/replay/movie_player_ui.h"
#include "game/story/tips/tip_manager.h"

namespace ilyra {
namespace {

IlyraPlayerData& Record() { return IlyraPlayerData::instance(); }
bool IsTrial() { return BattleHooks::instance().isTrialActive(); }

}  // namespace

// An id that isn't in the table is not special, so callers that care must test `HasArea` as well.
bool AreaProgression::IsSpecialArea(int areaID) const {
  const AreaData* area = scene.state.areaTable ? scene.state.areaTable->Find(areaID) : nullptr;
  return area && (area->category == AreaCategory::boss_towertop || area->category == AreaCategory::realm_changearea);
}

// The test looks at the scene's area, but the step is taken from the record's own `CurrentAreaID`.
// On the last area nothing changes.
void AreaProgression::NextAreaInRecord() {
  IlyraPlayerData& record = Record();
  if (scene.state.HasArea(scene.state.currentAreaID + 1)) {
    record.CurrentAreaID += 1;
    record.LastAreaID = record.CurrentAreaID;
  }
}

void AreaProgression::MapCleared(bool isEd) {
  const AreaData* area = scene.state.CurrentArea();
  if (area) Record().SaveClearMap(area->mapid);
  UpdateHometopSetting(scene.state.currentAreaID, isEd);
}

// Changes to the record belong before this call if they are to be in this save.
void AreaProgression::End() {
  scene.state.isShowMobDie = false;
  IlyraPlayerData::SaveToStorage(true);
}

Routine AreaProgression::Banner() {
  // `BannerEnd` waits for this flag to drop. Nothing in this class clears it, so the banner isn't
  // over until the flag is reset elsewhere.
  scene.state.isShowingQuestClear = true;
  co_await Seconds(IlyraDefineAsset::instance().QuestClearPauseTime);
  SendEvent(EventID::BattleShowQuestClear);
}

Routine AreaProgression::BannerEnd(bool settle) {
  // When no banner was started the flag is already down, and this passes without waiting for one.
  co_await Until([this] { return !scene.state.isShowingQuestClear; });
  if (settle) co_await Seconds(0.2f);
}

// Starts the run and returns at once, without waiting for the slides to finish. A caller that
// wants to see her leave waits `kRunOutWait` itself, as `BannerAndHome` does.
Routine AreaProgression::RunOut() {
  BattleState& state = scene.state;
  if (state.currentPartnerAnimController) state.currentPartnerAnimController->Run(true);
  scene.heroine().PlayRun();
  if (scene.offsetIlyra) Tween::MoveX(*scene.offsetIlyra, kAreaWidth, kRunOutSeconds).WithEase(Ease::linear);
  if (scene.partnerOffset) Tween::MoveX(*scene.partnerOffset, kAreaWidth, kRunOutSeconds).WithEase(Ease::linear);
  co_return;
}

void AreaProgression::PartnerOut() {
  if (PartnerAnimController* partner = scene.state.currentPartnerAnimController) partner->Moveout(true);
  // The partner is forgotten as soon as it is sent out, so later steps that test this pointer
  // leave it alone.
  scene.state.currentPartnerAnimController = nullptr;
}

Routine AreaProgression::BannerAndHome(bool runOut) {
  co_await Banner();
  if (runOut) {
    co_await RunOut();
    co_await Seconds(kRunOutWait);
    PartnerOut();
  }
  co_await BannerEnd();
  ChangeToHomeTopScene();
  End();
}

Routine AreaProgression::ClearMinionOrBoss() {
  BattleState& state = scene.state;
  // A finale next door is entered by a reload, not by a scroll, and without the banner. The save
  // is made before the reload routine starts and changes the record.
  const int next = state.currentAreaID + 1;
  const AreaCategory nextCategory = state.CategoryOf(next);
  if (state.HasArea(next) && (nextCategory == AreaCategory::boss_towertop || nextCategory == AreaCategory::boss_bgm)) {
    IlyraPlayerData::SaveToStorage(true);
    StartRoutine(State_GotoNextAreaMap(true, false));
    state.isShowMobDie = false;
    co_return;
  }
  UpdateHometopSetting(state.currentAreaID, false);
  StartRoutine(State_GotoNextAreaPos());
  End();
}

Routine AreaProgression::ClearOpening() {
  IlyraPlayerData& record = Record();
  // Once the prologue is done, clearing the opening again skips the movie and goes home after a
  // second.
  if (record.isClearPrologue) {
    NextAreaInRecord();
    co_await Seconds(1);
    ChangeToHomeTopScene();
    End();
    co_return;
  }
  // Set and saved before the movie ends, while the step to the next area waits for
  // `OnMovieFinished`. The back button stays off in between.
  record.isClearPrologue = true;
  MapCleared(false);
  UIManager::instance().StopUseBackBtn = true;
  UIManager::instance().OpenUI<MoviePlayerUI>("UI/ui_movieplayer",
                                              {this,
                                               [this](MoviePlayerUI* movie) {
                                                 if (movie) movie->Setup({this, &AreaProgression::OnMovieFinished});
                                               }},
                                              TransferEffect::NONE, false);
  End();
}

void AreaProgression::OnMovieFinished() {
  Log::Info("===OP END===");
  NextAreaInRecord();
  ChangeToHomeTopScene();
  UIManager::instance().StopUseBackBtn = false;
}

Routine AreaProgression::ClearHome() {
  // A trial leaves the cleared map and the area in the record as they were.
  if (!IsTrial()) {
    MapCleared(false);
    NextAreaInRecord();
  }
  co_await BannerAndHome(true);
}

// The chosen realm is tested before the category, because realm fights may use the same
// categories. God realms come first and go home; an ordinary realm returns to the map she came
// from.
Routine AreaProgression::ClearTowerOrRealm(AreaCategory category) {
  IlyraPlayerData& record = Record();
  if (record.SelectGodRealmIdx != -1) {
    record.CurrentAreaID = record.LastAreaID;
    record.SaveClearGodRealm();
    IlyraAnalyticsManager::LogGodRealm("clear", 0);
    co_await BannerAndHome(category == AreaCategory::realm_changearea);
  } else if (record.SelectRealmIdx != -1) {
    co_await RealmClear();
  } else if (category == AreaCategory::boss_towertop) {
    // With this flag set, a tower top only ends the clearing: no map is recorded and no ending is
    // shown.
    if (record.CanJumpToBossArea) {
      End();
    } else {
      co_await Ending();
    }
  } else {
    co_await StrayRealmArea();
  }
}

Routine AreaProgression::RealmClear() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = Record();
  if (state.realmFinder) state.realmFinder->isChallenge = false;
  // `State_GotoNextAreaMap` adds the one back: with `LastAreaID` 12 this is 11, and the reload
  // enters 12.
  state.currentAreaID = record.LastAreaID - 1;
  const int index = record.SelectRealmIdx;
  // The two lists run in parallel, one entry per realm. The same index is erased from both, each
  // after its own range test, so the remaining ids and times still line up.
  if (index >= 0 && index < static_cast<int>(record.ListRealmId.size())) {
    IlyraAnalyticsManager::LogRealm("clear", std::to_string(record.ListRealmId[index]));
    record.ListRealmId.erase(record.ListRealmId.begin() + index);
  }
  if (index >= 0 && index < static_cast<int>(record.ListRealmRemainTime.size())) {
    record.ListRealmRemainTime.erase(record.ListRealmRemainTime.begin() + index);
  }
  // Cleared before the reload starts, since `State_GotoNextAreaMap` moves `LastAreaID` on only
  // when no realm is chosen.
  record.SelectRealmIdx = -1;
  const AreaCategory next = state.CategoryOf(record.LastAreaID + 1);
  // If the area she left was at 100 percent and a boss comes next, she may go straight to that
  // boss.
  if (record.LastAreaProgress == 100 && state.HasArea(record.LastAreaID + 1) &&
      (next == AreaCategory::boss_changearea || next == AreaCategory::boss || next == AreaCategory::boss_home ||
       next == AreaCategory::boss_towertop || next == AreaCategory::boss_bgm)) {
    record.CanJumpToBossArea = true;
  }
  StartRoutine(State_GotoNextAreaMap(true, true));
  End();
  co_return;
}

Routine AreaProgression::Ending() {
  IlyraPlayerData& record = Record();
  // Comes before the ids are set to -1, though it reads the scene's area and not the record's.
  // Passing true lets `UpdateHometopSetting` accept a tower top, which it would otherwise turn
  // away as special.
  MapCleared(true);
  record.CurrentAreaID = -1;
  record.LastAreaID = -1;
  record.UnlockPartner(kEndingPartnerCard);
  co_await SceneManager::instance().StartOpenEdLoadingUI();
  co_await Seconds(1);
  ChangeToHomeTopScene();
  End();
}

Routine AreaProgression::StrayRealmArea() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = Record();
  Log::Warning("a realm area was cleared with no realm chosen");
  // Going back works only if the last area is itself no realm area; otherwise she would land in
  // the same case again. Failing that, all four fields are reset and she goes home.
  if (state.HasArea(record.LastAreaID) && state.CategoryOf(record.LastAreaID) != AreaCategory::realm_changearea) {
    state.currentAreaID = record.LastAreaID - 1;
    StartRoutine(State_GotoNextAreaMap(true, true));
    End();
    co_return;
  }
  record.CurrentAreaID = record.LastAreaID = record.SelectRealmIdx = record.SelectGodRealmIdx = -1;
  co_await BannerAndHome(true);
}

Routine AreaProgression::ClearFinale() {
  IlyraPlayerData& record = Record();
  if (!IsTrial()) {
    MapCleared(false);
    // With no further area, -1 in both fields records that there is none to resume.
    if (scene.state.HasArea(scene.state.currentAreaID + 1)) {
      NextAreaInRecord();
    } else {
      record.CurrentAreaID = -1;
      record.LastAreaID = -1;
    }
    co_await RunOut();
    PartnerOut();
  }
  // She has already run out above, so the shared routine is told not to do it again.
  co_await BannerAndHome(false);
}

Routine AreaProgression::State_GotoNextAreaPos() {
  BattleState& state = scene.state;
  IlyraPlayerData& record = Record();
  state.canAttackMob = false;
  state.currentAreaID += 1;
  Log::Info("State_GotoNextArea: currentAreaID={}", state.currentAreaID);
  // During a trial, `LastAreaID` and its progress are kept, so the player's real place isn't lost.
  if (!IsTrial()) {
    record.LastAreaID = state.currentAreaID;
    record.LastAreaProgress = 0;
  }
  if (!state.HasArea(state.currentAreaID)) {
    Log::Warning("ALL level END");
    co_return;
  }
  record.CurrentAreaID = state.currentAreaID;
  scene.spawner.GetQuestCompleteList();
  if (state.currentPartnerAnimController) state.currentPartnerAnimController->Run(true);
  scene.heroine().PlayRun();
  co_await scene.areaEntry.MoveBattleBgLocalX(true, false);
  if (state.currentPartnerAnimController) state.currentPartnerAnimController->Run(false);
  scene.heroine().PlayIdle();
  scene.TryStartShowNextPhaseMob(true);
}

Routine AreaProgression::State_GotoNextAreaMap(bool moveoutAnimation, bool needPlayQuestClear) {
  BattleState& state = scene.state;
  IlyraPlayerData& record = Record();
  scene.hits.UpdateCharacterHpBar(false);
  state.currentAreaID += 1;
  // Inside a realm `LastAreaID` is the way back, so it must not follow the scene.
  if (record.SelectRealmIdx == -1 && record.SelectGodRealmIdx == -1) record.LastAreaID = state.currentAreaID;
  Log::Info("State_GotoNextAreaMap: currentAreaID={}", state.currentAreaID);
  if (!state.HasArea(state.currentAreaID)) {
    Log::Warning("ALL level END");
    // Past the last area, the record picks the area to restart from, and the scene follows it.
    record.ResetCurrentAreaID();
    state.currentAreaID = record.CurrentAreaID;
  }
  if (scene.fairyAnimController) scene.fairyAnimController->HideFairy();
  record.CurrentAreaID = state.currentAreaID;
  if (needPlayQuestClear) co_await Banner();
  if (moveoutAnimation) {
    co_await RunOut();
    co_await Seconds(kRunOutWait);
    PartnerOut();
    scene.heroine().PlayIdle();
  } else {
    PartnerOut();
  }
  co_await BannerEnd(false);
  scene.Setup(state.currentAreaID);
  TipManager::instance().CheckAdsRewardTime();
}

// Raises the highest cleared area and applies the home screen rows tied to it. With 30 recorded,
// clearing ordinary area 31 stores 31; clearing a special 31 stores nothing unless `isEd` is set.
void AreaProgression::UpdateHometopSetting(int nowAreadId, bool isEd) {
  IlyraPlayerData& record = Record();
  const BattleState& state = scene.state;
  if (isEd || record.ClearAreaMaxId < nowAreadId) {
    if (!isEd && IsSpecialArea(nowAreadId)) return;
    record.ClearAreaMaxId = nowAreadId;
    if (!state.indexSetTable) return;
    for (const IndexSetData* row : state.indexSetTable->GetAutoSwitchDataList(nowAreadId)) {
      host().settings.SetInt(
          row->type == IndexSetType::background ? BattleScene::KEY_HOMETOP_BG_ID : BattleScene::KEY_HOMETOP_CHARA_ID,
          row->id);
    }
    return;
  }
  const int recorded = record.ClearAreaMaxId;
  // Repairs a record that is special or no longer in the table, even downwards: a recorded 99 with
  // no such area becomes 12 when ordinary area 12 is cleared. No home screen rows are applied
  // here.
  if (IsSpecialArea(recorded) ||
      (!state.HasArea(recorded) && state.HasArea(nowAreadId) && !IsSpecialArea(nowAreadId))) {
    record.ClearAreaMaxId = nowAreadId;
  }
}

void AreaProgression::ChangeToHomeTopScene() {
  SendEvent(EventID::MenuUiCloseAllSub);
  StartRoutine(StartChangeScene(SceneManager::SCENE_NAME_HOME_TOP));
}

// The name is taken by value because the routine goes on after its caller has returned. Pooled
// objects are destroyed only once the loading screen is up.
Routine AreaProgression::StartChangeScene(std::string sceneName) {
  co_await SceneManager::instance().StartOpenLoadingUI(false);
  ObjectPoolManager::instance().DestroyCachedObject();
  co_await Seconds(0.2f);
  SceneManager::instance().ChangeScene(sceneName);
}

}  // namespace ilyra
