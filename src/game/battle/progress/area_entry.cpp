/*
 * Brings the player into an area, from the first state reset to the first spawn. `Setup` resets
 * the fight and starts a chain of routines that load the mobs, load the background, run the
 * heroine in and scroll the view to the area's place. The steps hand data on through
 * `scene.state`, above all `currentAreaID`, so they must run in this order. When something needed
 * can't be had, the step calls `GiveUp` and ends, which breaks the chain.
 */
#include "game/battle/progress/area_entry.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/story/tips/tip_manager.h"

namespace ilyra {

int AreaEntry::GetAreaPosIndex(int areaID) const {
  const BattleState& state = scene.state;
  const AreaData* area = state.areaTable ? state.areaTable->Find(areaID) : nullptr;
  // An unknown area counts as the first of its map, so callers always have a place to show.
  if (!area) return 1;
  return AreaPosIndex(areaID, state.areaTable->GetFirstAreaGroupAreaID(area->mapid));
}

// This doesn't stop the calling routine, so each caller has to return straight after it.
void AreaEntry::GiveUp(std::string_view what) {
  Log::Error("Setup: {} is missing for area {}; going home", what, scene.state.currentAreaID);
  SceneManager::instance().CloseLoadingUI();
  scene.progression.ChangeToHomeTopScene();
}

void AreaEntry::Setup(int areaID) {
  BattleState& state = scene.state;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  // Set first, because `CurrentArea()` and every later step look the area up by this id.
  state.currentAreaID = areaID;
  state.canAttackMob = false;
  Log::Info("Setup: currentAreaID={}", areaID);
  const AreaData* area = state.CurrentArea();
  if (!area) {
    Log::Warning("ALL area END");
    GiveUp("the area");
    return;
  }
  if (areaID == 0 || area->category == AreaCategory::debug) {
    Log::Error("AreaCategory.debug");
    return;
  }
  SoundManager::instance().PlayBgm(area->bgmName, 1, true);
  // On a `boss_towertop` area the view stays at the origin set below, and the run to the area's
  // place is skipped.
  state.enablePlayRun = area->category != AreaCategory::boss_towertop;
  if (scene.fairyAnimController) scene.fairyAnimController->ShowFairy();
  state.areaGroupNum = state.areaTable->GetAreaGroupNum(area->mapid);
  scene.spawner.GetQuestCompleteList();
  if (scene.sceneCameraBackOffset) scene.sceneCameraBackOffset->position = {0, 0};

  scene.companions.OnUpdatePartnerTotalAtk();
  // `Setup` runs again for each area entered this way, so a partner attack routine that is still
  // running is kept rather than doubled.
  if (!state.routineStatePartnerAttackMob.IsRunning()) {
    state.routineStatePartnerAttackMob = StartRoutine(scene.companions.State_PartnerBuffAttackMob());
  }
  // `CheckOfflineReward` is asked only when `CalculateOfflineReward` returns false; either one is
  // enough to show the button.
  if (record.CalculateOfflineReward(state.currentParnerTotalAtk) ||
      record.CheckOfflineReward(state.currentParnerTotalAtk)) {
    SendEvent(EventID::MenuUiEnableOfflineRewardBtn);
  }

  scene.hits.UpdateCharacterTpUI();
  SendEvent(EventID::MenuUiEnableGroupSkillButton, false);
  scene.hits.UpdateCharacterHpBar(false);
  scene.hits.UpdateMobHpBar(false);

  // The finder is added once and reused by later calls, while `OnRealmAcitve` is told of every new
  // area.
  if (!state.realmFinder) {
    state.realmFinder = &scene.object().AddComponent<RealmFinder>();
    state.realmFinder->Setup();
  }
  state.realmFinder->OnRealmAcitve(areaID);
  StartRoutine(State_PreloadMobResource());
}

// The keys are the resource paths the models were loaded from, so each entry can both destroy its
// kept object and unload its cache. The map is emptied after the loop, as erasing inside it would
// upset the iteration.
void AreaEntry::ClearPreloadMobResource() {
  for (auto& [path, kept] : scene.state.dicPreloadMob) {
    if (kept) kept->Destroy();
    ResourceManager::instance().UnloadCache(path, false);
  }
  scene.state.dicPreloadMob.clear();
}

Routine AreaEntry::State_PreloadMobResource() {
  BattleState& state = scene.state;
  // The loading screen comes up before the cameras and the old models are touched, so the change
  // isn't seen.
  co_await SceneManager::instance().StartOpenLoadingUI(false);
  for (const Ref<Object>& camera : state.listBattleCamera) {
    if (camera) camera->SetActive(true);
  }
  state.listBattleCamera.clear();
  ClearPreloadMobResource();

  const AreaData* current = state.CurrentArea();
  if (!current || !state.mobGroupTable || !state.mobTable) {
    GiveUp("the mob tables");
    co_return;
  }
  // Loads the mobs of every area on the map, not just the current one, so that
  // `State_GotoNextAreaPos` can move on without another loading screen.
  for (const AreaData* area : state.areaTable->GetAreaList(current->mapid)) {
    for (const MobGroupData* group : state.mobGroupTable->GetAllMobGroupData(area->mobgroup)) {
      const MobData* mob = state.mobTable->Find(group->mobid);
      if (!mob) {
        GiveUp(fmt::format("mob {}", group->mobid));
        co_return;
      }
      const std::string path = "Battle/" + mob->model;
      // Mobs can share a model: two rows with the same `model` give the same path, which is loaded
      // once.
      if (state.dicPreloadMob.contains(path)) continue;
      const Ref<Object> kept = co_await ResourceManager::instance().StartLoadObject<Object>(path);
      if (!kept) {
        GiveUp(path);
        co_return;
      }
      kept->SetActive(false);
      // Stored only after a successful load, so the map never holds an empty entry from this loop.
      state.dicPreloadMob[path] = kept;
      Log::Info("preload {}", path);
    }
  }
  StartRoutine(State_LoadResourceAndStart());
}

Routine AreaEntry::State_LoadResourceAndStart() {
  BattleState& state = scene.state;
  // The old background is destroyed and its cache unloaded while `currentBgName` still holds the
  // old path; the new name overwrites it below.
  if (state.currentBG) state.currentBG->object().Destroy();
  state.currentBG = nullptr;
  if (!state.currentBgName.empty()) ResourceManager::instance().UnloadCache(state.currentBgName, true);

  const AreaData* area = state.CurrentArea();
  state.currentBgName = "BattleBG/" + (area ? area->background : std::string());
  const Ref<DynamicBackground> background =
      co_await ResourceManager::instance().StartLoadObject<DynamicBackground>(state.currentBgName, scene.canvasBack);
  if (!background) {
    GiveUp(state.currentBgName);
    co_return;
  }
  background->object().SetAsFirstSibling();
  state.currentBG = background;
  // One position more than the map has areas, because the view starts one place before the first.
  // With 4 areas it can stand at 0 to 4 widths.
  background->SetBgWidth(1012, state.areaGroupNum + 1);

  if (state.enablePlayRun && scene.sceneCameraBackOffset) {
    const int p = GetAreaPosIndex(state.currentAreaID);
    // The view starts one place short of the area, leaving the run something to cover: for place 3
    // it starts at 2880, and `MoveBattleBgLocalX` ends at 4320.
    scene.sceneCameraBackOffset->position = {static_cast<float>(p - 1) * kAreaWidth, 0};
    background->SetOffsetY(p - 1);
  }
  co_await TipManager::instance().Init();
  SceneManager::instance().CloseLoadingUI();
  StartRoutine(State_GotoStartPos());
}

Routine AreaEntry::State_GotoStartPos() {
  BattleState& state = scene.state;
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  const std::string areaName = state.CurrentAreaName();
  const float progress = scene.spawner.GetQuestCompleteProgress();
  // The realm test comes before `CanJumpToBossArea`, so inside a realm the boss and realm buttons
  // are off even when that flag is set.
  if (record.SelectGodRealmIdx != -1 || record.SelectRealmIdx != -1) {
    SendEvent(EventID::MenuUiEnableRetireBossBtn, false);
    SendEvent(EventID::MenuUiEnableJumpToBossBtn, false);
    SendEvent(EventID::MenuUiUpdateMap, areaName, progress);
    SendEvent(EventID::OnEnableRealmBtn, false);
    if (record.SelectGodRealmIdx == -1 && state.realmFinder) state.realmFinder->isChallenge = true;
  } else if (record.CanJumpToBossArea) {
    SendEvent(EventID::OnEnableRealmBtn, true);
  } else {
    SendEvent(EventID::MenuUiUpdateMap, areaName, progress);
    SendEvent(EventID::OnEnableRealmBtn, true);
  }

  CharacterControllerBase& heroine = scene.heroine();
  heroine.PlayRun();
  if (scene.offsetIlyra) {
    // She is put one area width to the left of her resting place and slides back to it. The wait
    // below lasts as long as the slide, so she turns idle on arrival.
    scene.offsetIlyra->SetLocalPosition(state.tmpIlyraOffsetPos - Vec2(kAreaWidth, 0));
    Tween::MoveX(*scene.offsetIlyra, scene.offsetIlyra->position.x + kAreaWidth, kRunInSeconds).WithEase(Ease::linear);
  }
  co_await Seconds(kRunInSeconds);
  heroine.PlayIdle();
  co_await Seconds(1);

  // A partner that is not owned, or whose model doesn't come, is left out rather than waited for.
  if (record.CurrentPartnerID != 0) {
    scene.companions.OnSetCurrentPartner();
    // `OnSetCurrentPartner` doesn't give back a result, so the routine polls until placing is over
    // and then looks whether a partner is there.
    co_await Until([this] { return !scene.companions.IsPlacingPartner(); });
    if (state.currentPartnerAnimController) co_await Seconds(0.7f);
  }

  if (state.enablePlayRun) {
    if (state.currentPartnerAnimController) state.currentPartnerAnimController->Run(true);
    heroine.PlayRun();
    co_await MoveBattleBgLocalX(true, false);
    if (state.currentPartnerAnimController) state.currentPartnerAnimController->Run(false);
    heroine.PlayIdle();
  }
  SendEvent(EventID::MenuUiUpdateMapBtn, record.isClearPrologue);
  scene.TryStartShowNextPhaseMob(true);
}

// The jump ignores `showJumpAreaEffect` and always fades; the run fades only when asked to, after
// 1.5 seconds.
Routine AreaEntry::MoveBattleBgLocalX(bool isTween, bool showJumpAreaEffect) {
  BattleState& state = scene.state;
  Object* view = scene.sceneCameraBackOffset;
  if (!view) co_return;
  const int p = GetAreaPosIndex(state.currentAreaID);
  const float targetX = static_cast<float>(p) * kAreaWidth;
  if (!isTween) {
    SendEvent(EventID::MenuUiFadeinoutBlack);
    co_await Seconds(0.5f);
    if (state.currentBG) state.currentBG->RevertOffsetY();
    // The view is looked up again after the wait instead of using `view`, since it may have gone
    // meanwhile.
    if (scene.sceneCameraBackOffset) scene.sceneCameraBackOffset->position = {targetX, 0};
    co_return;
  }
  if (state.currentBG) state.currentBG->EnableScroll(true, p);
  float elapsed = 0;
  bool fadeSent = false;
  while (scene.sceneCameraBackOffset) {
    elapsed += Time::deltaTime();
    scene.sceneCameraBackOffset->position.x += Time::deltaTime() * kViewRunSpeed;
    if (showJumpAreaEffect && !fadeSent && elapsed >= 1.5f) {
      SendEvent(EventID::MenuUiFadeinoutBlack);
      fadeSent = true;
    }
    if (scene.sceneCameraBackOffset->position.x >= targetX) break;
    co_await NextFrame();
    // At 720 units a second, one area width of 1440 takes the full 2 seconds. A longer way is cut
    // off here, and the last line puts the view exactly on its target.
    if (elapsed > kViewRunMaxSeconds) break;
  }
  if (state.currentBG) state.currentBG->EnableScroll(false, 0);
  if (scene.sceneCameraBackOffset) scene.sceneCameraBackOffset->position = {targetX, 0};
}

}  // namespace ilyra
