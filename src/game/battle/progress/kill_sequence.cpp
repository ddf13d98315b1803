/*
 * Takes a dead or fleeing mob off the field and picks what follows. `State_ShowMobDie` closes
 * attacks, lets running ones end, pays and counts the kill, and then awaits either `NextMob` or
 * `AreaComplete`, both of which destroy the mob and empty the animation inbox. The steps share the
 * flags in `scene.state` with the spawner and the jumps, so their order matters: the kill is
 * counted before the branch is chosen, and the story plays before the progression moves on.
 */
#include "game/battle/progress/kill_sequence.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_scene.h"
#include "game/battle/realms/realm_finder.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {
namespace {

// An index of -1 means that no realm of that kind is selected.
bool IsInRealm(const IlyraPlayerData& record) { return record.SelectRealmIdx != -1 || record.SelectGodRealmIdx != -1; }

}  // namespace

// Takes a pointer because other code lowers the flag between frames; a copy would stay as it was.
// The flag must outlive the routine, as the fields of `scene.state` do here. On a timeout the
// caller simply carries on, with the flag still up.
Routine KillSequence::WaitWhile(const bool* flag, const char* error) {
  float waitTime = kAttackWait;
  while (*flag) {
    waitTime -= Time::deltaTime();
    if (waitTime < 0) {
      Log::Error("{}", error);
      co_return;
    }
    co_await NextFrame();
  }
}

Routine KillSequence::State_ShowMobDie(BattleMobDieType dieType) {
  BattleState& state = scene.state;
  state.canAttackMob = false;
  SendEvent(EventID::MenuUiEnableRetireBossBtn, false);
  SendEvent(EventID::MenuUiEnableGroupSkillButton, false);
  if (dieType == BattleMobDieType::Skill_0) SendEvent(EventID::BattleMobDie, true);

  // The two waits run one after the other, each with its own `kAttackWait`, so a kill can be held
  // up for about 20 seconds before it is paid.
  co_await WaitWhile(&state.isSkillAttackMob, "State_ShowMobDie: isSkillAttackMob");
  co_await WaitWhile(&state.isFairyAttackMob, "State_ShowMobDie: isFairyAttackMob");

  const AreaCategory areaCategory = state.CategoryOf(state.currentAreaID);
  Vec2 drops{0, 0};
  if (dieType != BattleMobDieType::Flee) {
    scene.rewards.DropOutSp(false);
    drops = scene.rewards.DropItemAndWeapon();
    if (state.dropAdsChest && areaCategory == AreaCategory::minion) scene.rewards.DropAdsChest();
    // Sent before `NextMob` asks `CheckReachKillAmount`, so that this kill can be the one that
    // completes the search for a realm.
    SendEvent(EventID::RealmCounter);
  }
  co_await scene.inbox.WaitAnimEvent(BattleAnimEvent::MobDie, kMobDieWait);

  TutorialManager& tutorials = TutorialManager::instance();
  if (drops.x != 0) co_await tutorials.StartTutorial(TUTORIAL_STATE::SUMMON_PARTNER);
  if (drops.y != 0) co_await tutorials.StartTutorial(TUTORIAL_STATE::WEAPON_LV_UP);

  scene.hits.UpdateMobHpBar(false);
  // `UpdateQuestCompleteState` counts as it answers, so it may run just once per kill. The test
  // for `Flee` stands first to keep it from being called for a mob that got away.
  const bool isComplete = dieType != BattleMobDieType::Flee && scene.spawner.UpdateQuestCompleteState();
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  // With the boss jump open outside a realm, `GetQuestCompleteList` starts the counter at the full
  // wave count. For a wave of 10 the next kill would report 11 / 10, or 1.1, so the map isn't
  // updated then.
  if (IsInRealm(record) || !record.CanJumpToBossArea) {
    SendEvent(EventID::MenuUiUpdateMap, state.CurrentAreaName(), scene.spawner.GetQuestCompleteProgress());
  }
  // While the boss jump is open, a complete area doesn't lead on by itself: mobs keep coming until
  // the player takes the jump. The tower top, the realm's end and an active trial are exempt and
  // go on to `AreaComplete`.
  const bool checkCanJumpToBossArea = areaCategory != AreaCategory::boss_towertop &&
                                      areaCategory != AreaCategory::realm_changearea &&
                                      !BattleHooks::instance().isTrialActive() && record.CanJumpToBossArea;
  if (!isComplete || checkCanJumpToBossArea) {
    co_await NextMob(dieType, areaCategory);
  } else {
    co_await AreaComplete(dieType, areaCategory);
  }
}

Routine KillSequence::NextMob(BattleMobDieType dieType, AreaCategory areaCategory) {
  BattleState& state = scene.state;
  if (areaCategory == AreaCategory::minion || areaCategory == AreaCategory::boss) {
    IlyraPlayerData::instance().SelectRealmIdx = -1;
    // True when this kill completed the search. The fight then pauses for the announcement, and
    // `BattleJumps` lifts the pause once the player has decided.
    state.isPause = state.realmFinder && state.realmFinder->CheckReachKillAmount();
  }
  scene.spawner.DestroyCurrentBattleMob();
  if (IsSkillDeath(dieType)) co_await scene.inbox.WaitAnimEvent(BattleAnimEvent::SkillEnd, kSkillEndWait);
  // Emptied before the next spawn, so that no event of this mob is left when the next one's waits
  // begin.
  scene.inbox.Clear();
  state.isShowMobDie = false;
  if (state.isShowNextPhaseMob) {
    Log::Error("State_ShowMobDie: a spawn is running already");
    co_return;
  }
  TutorialManager& tutorials = TutorialManager::instance();
  // The threshold itself doesn't count: 8 SP starts nothing, 9 does.
  if (IlyraPlayerData::instance().SP > kLevelUpTutorialSp &&
      !tutorials.IsCompleteTutorial(TUTORIAL_STATE::CHARACTER_LV_UP)) {
    co_await tutorials.StartTutorial(TUTORIAL_STATE::CHARACTER_LV_UP);
  }
  scene.TryStartShowNextPhaseMob(false);
}

Routine KillSequence::AreaComplete(BattleMobDieType dieType, AreaCategory areaCategory) {
  BattleState& state = scene.state;
  IlyraPlayerData& record = IlyraPlayerData::instance();
  AreaProgression& progression = scene.progression;
  Log::Info("quest complete");
  IlyraAnalyticsManager::LogArea(std::to_string(record.CurrentAreaID));
  if (areaCategory == AreaCategory::boss_op || areaCategory == AreaCategory::boss_home ||
      areaCategory == AreaCategory::boss_towertop || areaCategory == AreaCategory::boss_bgm) {
    IlyraAnalyticsManager::LogMap(std::to_string(record.CurrentAreaID));
  }
  scene.spawner.DestroyCurrentBattleMob();
  if (IsSkillDeath(dieType)) co_await scene.inbox.WaitAnimEvent(BattleAnimEvent::SkillEnd, kSkillEndWait);

  scene.inbox.Clear();
  const bool isOpening = areaCategory == AreaCategory::boss_op || areaCategory == AreaCategory::boss_towertop;
  if (isOpening) {
    // Rebuilt from the tag each time, so cameras from an earlier pass don't pile up in the list.
    state.listBattleCamera.clear();
    for (Object* camera : Object::FindAllWithTag("BattleCamera")) state.listBattleCamera.emplace_back(camera);
  }
  // Must come before the progression calls, because the dialog takes its category from
  // `state.CurrentArea()`, which still has to be the completed area.
  co_await scene.dialogs.State_ShowDialog(false, isOpening);

  TutorialManager& tutorials = TutorialManager::instance();
  if (!tutorials.IsCompleteTutorial(TUTORIAL_STATE::PROGRESS)) {
    co_await tutorials.StartTutorial(TUTORIAL_STATE::PROGRESS);
  } else if (!tutorials.IsCompleteTutorial(TUTORIAL_STATE::GOD_REALM) &&
             state.currentAreaID == IlyraDefineAsset::instance().Tutiroal_Realm_AreaID) {
    // This way out skips the switch below, so it moves the record on and lowers `isShowMobDie`
    // itself. The tutorial is started, not awaited, and this routine ends beside it.
    progression.NextAreaInRecord();
    StartRoutine(tutorials.StartTutorial(TUTORIAL_STATE::GOD_REALM));
    state.isShowMobDie = false;
    co_return;
  }

  switch (areaCategory) {
    case AreaCategory::minion:
    case AreaCategory::boss:
      co_await progression.ClearMinionOrBoss();
      break;
    case AreaCategory::boss_changearea:
      progression.MapCleared(false);
      // Started rather than awaited, so `End` doesn't wait for the map change to finish.
      StartRoutine(progression.State_GotoNextAreaMap(true, true));
      progression.End();
      break;
    case AreaCategory::boss_op:
      co_await progression.ClearOpening();
      break;
    case AreaCategory::boss_home:
      co_await progression.ClearHome();
      break;
    case AreaCategory::boss_towertop:
    case AreaCategory::realm_changearea:
      co_await progression.ClearTowerOrRealm(areaCategory);
      break;
    case AreaCategory::boss_bgm:
      co_await progression.ClearFinale();
      break;
    case AreaCategory::debug:
      progression.End();
      // The debug area follows itself: the routine sets area 0 again and spawns the next mob
      // there.
      StartRoutine(scene.jumps.State_DebugGotoNextAreaPos());
      break;
    default:
      Log::Warning("areaCategory={}", EnumName(areaCategory));
      progression.End();
      break;
  }
}

}  // namespace ilyra
