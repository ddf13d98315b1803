/*
 * Brings one mob onto the field and keeps the kill count of the current area. A spawn draws the
 * mob and its level, loads the model into a hidden holder, publishes it as
 * `state.currentBattleMobData`, shows it, and opens attacks last. The count sits in the area's own
 * table row, which stays writable through a const pointer, so it outlasts a fight until
 * `GetQuestCompleteList` resets it.
 */
#include "game/battle/progress/mob_spawner.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/battle/battle_scene.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/resource_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {

// The result isn't capped: 12 kills over a wave of 10 give 1.2.
float QuestProgress(int currentWaveCount, int wave) {
  if (wave <= 0) return 0;
  return static_cast<float>(currentWaveCount) / static_cast<float>(wave);
}

namespace {

bool IsInRealm(const IlyraPlayerData& record) { return record.SelectRealmIdx != -1 || record.SelectGodRealmIdx != -1; }

// Relies on the order of the enum: each value from `boss` to `boss_bgm` counts as a boss,
// including one added between them later.
bool IsBossCategory(AreaCategory category) {
  const int value = static_cast<int>(category);
  return value >= static_cast<int>(AreaCategory::boss) && value <= static_cast<int>(AreaCategory::boss_bgm);
}

}  // namespace

void MobSpawner::GetQuestCompleteList() {
  const AreaData* area = scene.state.CurrentArea();
  if (!area) return;
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  // A wave of 10 starts at 10 with the boss jump open, and at 0 otherwise. Realms start at 0 in
  // either case, since the flag is about the area outside.
  area->currentWaveCount = !IsInRealm(record) && record.CanJumpToBossArea ? area->wave : 0;
}

bool MobSpawner::UpdateQuestCompleteState() {
  Log::Info("UpdateQuestState: currentAreaID={}", scene.state.currentAreaID);
  const AreaData* area = scene.state.CurrentArea();
  // Without an area the quest counts as complete, so the caller doesn't go on counting kills that
  // can't add up. A wave of 0 is complete with the first kill.
  if (!area) return true;
  area->currentWaveCount += 1;
  return area->currentWaveCount >= area->wave;
}

float MobSpawner::GetQuestCompleteProgress() const {
  const AreaData* area = scene.state.CurrentArea();
  return area ? QuestProgress(area->currentWaveCount, area->wave) : 0;
}

Routine MobSpawner::State_ShowNextPhaseMob(bool showDialog) {
  BattleState& state = scene.state;
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  Log::Info("State_ShowNextPhaseMob");
  scene.heroine().RevertHP(CharacterControllerBase::kFullHeal);
  state.alreadyGetItemAndWeapon = false;

  const bool showsFull = record.LastAreaID == state.currentAreaID && record.CanJumpToBossArea;
  SendEvent(EventID::MenuUiUpdateMap, state.CurrentAreaName(), showsFull ? 1.0f : GetQuestCompleteProgress());

  if (showDialog) co_await scene.dialogs.State_ShowDialog(true, false);
  SendEvent(EventID::MenuUiEnableJumpToBossBtn, IlyraPlayerData::instance().CanJumpToBossArea);

  if (!co_await LoadRandomMobResource()) {
    // Lowered before leaving, since the normal end of the spawn isn't reached and the flag would
    // keep the jumps locked.
    state.isShowNextPhaseMob = false;
    Log::Error("State_ShowNextPhaseMob: no mob for area {}", state.currentAreaID);
    scene.progression.ChangeToHomeTopScene();
    co_return;
  }

  // `LoadRandomMobResource` left the holder hidden; switching it on here is what makes the mob
  // appear.
  if (BattleMobData* mob = state.currentBattleMobData; mob && mob->mob_offset) mob->mob_offset->SetActive(true);
  co_await scene.inbox.WaitAnimEvent(BattleAnimEvent::MobShow, kMobShowWait);

  if (IsBossCategory(state.CategoryOf(state.currentAreaID))) SendEvent(EventID::MenuUiEnableRetireBossBtn, true);
  scene.hits.UpdateMobHpBar(true);
  state.isShowNextPhaseMob = false;
  // `KillSequence::WaitWhile` may have given up on a skill that was still marked as running.
  // Cleared here, the flag can't hold up the new mob's kill or block a jump.
  state.isSkillAttackMob = false;
  state.canAttackMob = true;
  SendEvent(EventID::MenuUiEnableGroupSkillButton, true);
}

Task<bool> MobSpawner::LoadRandomMobResource() {
  BattleState& state = scene.state;
  const AreaData* area = state.CurrentArea();
  const MobGroupData* group =
      area && state.mobGroupTable ? state.mobGroupTable->GetRandomMobGroupData(area->mobgroup) : nullptr;
  const MobData* mobRow = group && state.mobTable ? state.mobTable->Find(group->mobid) : nullptr;
  if (!mobRow) {
    Log::Error("LoadRandomMobResource: no mob for area {}", state.currentAreaID);
    co_return false;
  }
  // The + 1 brings `maxLv` itself into the draw: levels 5 to 8 call `Range(0, 4)`, for offsets 0
  // to 3.
  const int level = area->minLv + Random::Range(0, area->maxLv - area->minLv + 1);
  const MobStatsData* stats = state.mobStatsTable ? state.mobStatsTable->Find(level) : nullptr;
  if (!stats) {
    Log::Error("LoadRandomMobResource: no mob_stats row for level {}", level);
    co_return false;
  }

  // The old mob goes once the table rows are known to exist, but before the load is awaited. Until
  // the new mob is ready, `currentBattleMobData` is null.
  DestroyCurrentBattleMob();
  const Ref<Object> model = co_await ResourceManager::instance().StartLoadObject<Object>("Battle/" + mobRow->model);
  if (!model || !scene.mobOffset || !scene.mobGroup) {
    Log::Error("LoadRandomMobResource: can't make Battle/{}", mobRow->model);
    // The model has no holder yet at this point, so nothing else would remove it.
    if (model) model->Destroy();
    co_return false;
  }

  Object& holder = Object::Instantiate(*scene.mobOffset, scene.mobGroup);
  model->SetParent(&holder);
  holder.SetActive(true);
  holder.scale = {1, 1};
  const AreaCategory category = area->category;
  const bool shifts = state.currentAreaID != 0 && category != AreaCategory::boss_towertop;
  // Areas stand side by side: position index 2 puts the mob two `kAreaWidth` to the right. Area 0
  // and the tower top use the unshifted place.
  const float shift = shifts ? static_cast<float>(scene.GetAreaPosIndex(state.currentAreaID)) * kAreaWidth : 0;
  holder.SetLocalPosition(scene.mobOffset->LocalPosition() + Vec2(shift, 0));

  BattleMobData& mob = model->GetOrAddComponent<BattleMobData>();
  mob.Setup(*mobRow, *stats);
  mob.animator = &model->GetOrAddComponent<Animator>();
  // `DestroyCurrentBattleMob` needs this link to remove the holder along with the model.
  mob.mob_offset = &holder;
  state.currentBattleMobData = &mob;
  holder.SetActive(false);

  TutorialManager& tutorials = TutorialManager::instance();
  if (!tutorials.IsCompleteTutorial(TUTORIAL_STATE::ATTACK) &&
      state.currentAreaID == IlyraDefineAsset::instance().Tutiroal_Attack_AreaID) {
    StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::ATTACK));
  }
  co_return true;
}

// Destroying the holder takes the model, its child, with it; removing the model alone would leave
// an empty holder behind for each mob. With no mob on the field this just resets the two fields,
// so a kill and the following spawn may both call it.
void MobSpawner::DestroyCurrentBattleMob() {
  BattleState& state = scene.state;
  if (BattleMobData* mob = state.currentBattleMobData) {
    if (mob->mob_offset) {
      mob->mob_offset->Destroy();
    } else {
      mob->object().Destroy();
    }
  }
  state.currentBattleMobData = nullptr;
  state.isLeavingMob = false;
}

}  // namespace ilyra
