/*
 * Brings the battle up, routes its events and takes it down again. `Start` runs a routine that
 * registers the handlers, waits for the tables and the heroine's data, and then enters the saved
 * area through `Setup`. Many handlers belong to the collaborators, which work on the shared
 * `state`. Disabling kills the held routines, stores the ads wait and clears the subscriptions.
 * The record is saved on pause and on quit, and on quit a challenged realm whose rewards are
 * already taken is struck off first.
 */
#include "game/battle/battle_scene.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/battle/realms/realm_finder.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/interval_table.h"
#include "game/data/tables/mob_group_table.h"
#include "game/data/tables/offline_reward_table.h"
#include "game/data/tables/partner_collect_table.h"
#include "game/data/tables/quest_table.h"
#include "game/data/tables/realm_table.h"
#include "game/data/tables/tutorial_table.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/framework/resources/object_pool_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr int kPreloadedCoins = 150;
constexpr float kFadeImageSeconds = 5.2f;

}  // namespace

ILYRA_DECLARE(BattleScene) {
  FIELD(sceneCameraBackOffset);
  FIELD(canvasBack);
  FIELD(offsetIlyra);
  FIELD(partnerOffset);
  FIELD(characterControllerBase);
  FIELD(fairyAnimController);
  FIELD(mobGroup);
  FIELD(mobOffset);
  FIELD(spOffset);
  FIELD(battleDamageEffect);
  FIELD(battleElementInhabitEffect);
  FIELD(chestOffset);
  FIELD(weaponOffset);
  FIELD(cardOffset);
  FIELD(mineOffset);
  FIELD(tokenOffset);
  FIELD(imageFadeinout);
  HANDLER(OnClickTapAttack);
  HANDLER(OnReleaseTapAttack);
  HANDLER(OnClickFairy);
}

// The collaborators get a reference to a scene still under construction. `state` is declared
// before them and is ready, but the collaborators further down are not, so their constructors
// should do no more than keep the reference.
BattleScene::BattleScene()
    : inbox(*this),
      hits(*this),
      taps(*this),
      skills(*this),
      companions(*this),
      rewards(*this),
      dialogs(*this),
      spawner(*this),
      areaEntry(*this),
      killSequence(*this),
      progression(*this),
      jumps(*this),
      defeat(*this) {}

bool BattleScene::TryStartShowNextPhaseMob(bool showDialog) {
  if (state.isShowNextPhaseMob) {
    Log::Error("TryStartShowNextPhaseMob: a spawn is running already");
    return false;
  }
  // Raised before the routine starts, so that a call made from the routine's very first step is
  // refused too.
  state.isShowNextPhaseMob = true;
  StartRoutine(spawner.State_ShowNextPhaseMob(showDialog));
  return true;
}

bool BattleScene::TryStartShowMobDie(BattleMobDieType dieType) {
  // Two blows may each find the mob fallen, say a tap's and the fairy's; the later one has nothing left to do.
  if (state.isShowMobDie) {
    Log::Info("TryStartShowMobDie: the kill sequence is running already");
    return false;
  }
  if (state.isLeavingMob) {
    Log::Info("TryStartShowMobDie: the mob was left behind by a retire");
    return false;
  }
  state.isShowMobDie = true;
  StartRoutine(killSequence.State_ShowMobDie(dieType));
  return true;
}

void BattleScene::Start() {
  state.isBattleScene = true;
  StartRoutine(StartBattleScene());
}

void BattleScene::RegisterEvents() {
  events.Add(EventID::BattleCharAnimEvent, &inbox, &AnimEventInbox::OnCharAnimEvent);
  events.Add(EventID::BattleMobAnimEvent, &inbox, &AnimEventInbox::OnMobAnimEvent);
  events.Add(EventID::BattlePauseEvent, this, &Self::OnBattlePauseEvent);
  events.Add(EventID::BattleFairyAttack, &companions, &CompanionAttacks::OnBattleFairyAttack);
  events.Add(EventID::BattleFairyRecoverHp, &companions, &CompanionAttacks::OnBattleFairyRecoverHp);
  events.Add(EventID::BattleGetExp, this, &Self::OnBattleGetExp);
  events.Add(EventID::MenuUiClickSkillBtn, &skills, &SkillAttack::OnBattleClickSkillBtn);
  events.Add(EventID::BattleBossAtk, &defeat, &DefeatAndRetire::OnBattleBossAtk);
  events.Add(EventID::UI_OpenMissionUI, this, &Self::OnOpenMissionUI);
  events.Add(EventID::BattleJumpToBossArea, &jumps, &BattleJumps::OnBattleJumpToBossArea);
  events.Add(EventID::RetireUiBossBtn, &defeat, &DefeatAndRetire::OnBattleRetireBoss);
  events.Add(EventID::ContinueUiBossBtn, &defeat, &DefeatAndRetire::OnBattleContinueBoss);
  events.Add(EventID::ContinueUiBossBtnAfterSeeAds, &defeat, &DefeatAndRetire::OnAfterSeeAdsBattleContinue);
  events.Add(EventID::MenuUiClickEventTouchUI, &dialogs, &BattleDialogs::OnClickEventTouch);
  events.Add(EventID::MenuUiClickRetireBossBtn, &defeat, &DefeatAndRetire::OnClickMenuUiRetireBoss);
  events.Add(EventID::BattleFadeInOutEffect, this, &Self::OnBattleFadeInOutEffect);
  events.Add(EventID::BattleMobFlee, &defeat, &DefeatAndRetire::OnBattleMobFlee);
  events.Add(EventID::SetCurrentPartner, &companions, &CompanionAttacks::OnSetCurrentPartner);
  events.Add(EventID::BattleJumpToRealmArea, &jumps, &BattleJumps::OnBattleJumpToRealmArea);
  events.Add(EventID::UpdatePartnerSkillBuff, &companions, &CompanionAttacks::OnUpdatePartnerTotalAtk);
  events.Add(EventID::UpdateSkillRune, &skills, &SkillAttack::OnUpdateSkillRune);
  events.Add(EventID::SettingsEnableLunkpaw, &taps, &TapAttack::OnSettingsEnableLunkpaw);
  events.Add(EventID::BattleDropOutAdsSp, &rewards, &KillRewards::OnBattleDropOutAdsSp);
  events.Add(EventID::StartCountdownAdsChest, &rewards, &KillRewards::OnStartCountdownAdsChest);
  events.Add(EventID::TutorialEvent, this, &Self::OnStartCheckTutorialEvent);
  events.Add(EventID::BattleShowQuestClearComplete, this, &Self::OnShowQuestClearComplete);
}

Routine BattleScene::StartBattleScene() {
  // Comes before the first wait, so handlers may run while the tables are still loading; until the
  // pointers are taken below, they find them null.
  RegisterEvents();
  if (offsetIlyra) state.tmpIlyraOffsetPos = offsetIlyra->LocalPosition();
  if (partnerOffset) state.tmpPartnerOffsetPos = partnerOffset->LocalPosition();

  TableManager& tables = TableManager::instance();
  // Each load is awaited before the next begins. If the record reports the tables as loaded, the
  // whole block is skipped; the interval and realm tables after it are ensured either way.
  if (!IlyraPlayerData::IsloadTableComplete()) {
    co_await tables.EnsureLoaded<AreaTable>();
    co_await tables.EnsureLoaded<QuestTable>();
    co_await tables.EnsureLoaded<MobGroupTable>();
    co_await tables.EnsureLoaded<MobTable>();
    co_await tables.EnsureLoaded<MobStatsTable>();
    co_await tables.EnsureLoaded<CharacterTable>();
    co_await tables.EnsureLoaded<SkillTable>();
    co_await tables.EnsureLoaded<ItemTable>();
    co_await tables.EnsureLoaded<WeaponTable>();
    co_await tables.EnsureLoaded<WeaponStatTable>();
    co_await tables.EnsureLoaded<DropgroupTable>();
    co_await tables.EnsureLoaded<PartnerTable>();
    co_await tables.EnsureLoaded<PartnerRankupTable>();
    co_await tables.EnsureLoaded<PartnerCollectTable>();
    co_await tables.EnsureLoaded<OfflineRewardTable>();
    co_await tables.EnsureLoaded<IndexSetTable>();
    co_await tables.EnsureLoaded<TutorialTable>();
  }
  co_await tables.EnsureLoaded<IntervalTable>();
  co_await tables.EnsureLoaded<RealmTable>();

  // The pointers are taken only after the loads. A table that is missing leaves its pointer null,
  // so users must test it, as the `skillTable` line below does.
  state.areaTable = LoadedTable<AreaTable>();
  state.mobGroupTable = LoadedTable<MobGroupTable>();
  state.mobTable = LoadedTable<MobTable>();
  state.mobStatsTable = LoadedTable<MobStatsTable>();
  state.characterTable = LoadedTable<CharacterTable>();
  state.skillTable = LoadedTable<SkillTable>();
  state.itemTable = LoadedTable<ItemTable>();
  state.weaponTable = LoadedTable<WeaponTable>();
  state.dropgroupTable = LoadedTable<DropgroupTable>();
  state.partnerTable = LoadedTable<PartnerTable>();
  state.partnerRankupTable = LoadedTable<PartnerRankupTable>();
  state.indexSetTable = LoadedTable<IndexSetTable>();

  // `heroine()` dereferences the reference without a test, so nothing below may run before it is
  // set and her data is there.
  co_await Until([this] { return characterControllerBase && characterControllerBase->characterData; });

  IlyraPlayerData& record = IlyraPlayerData::instance();
  heroine().RevertHP(CharacterControllerBase::kFullHeal);
  state.currentPlayerCharacterData = record.GetCurrentCharacterData();
  record.AlreadyUseAdsResurrection = false;
  if (state.skillTable) state.skillTable->UpdateSkillUnlock();
  // With both arguments empty, this reads the auto-tap choice from the stored settings.
  taps.OnSettingsEnableLunkpaw(std::nullopt, std::nullopt);
  skills.SetupSkillButtonData();

  // Fills the pool before the area is entered, so the first drops can draw on objects that already
  // exist.
  if (spOffset) co_await ObjectPoolManager::instance().PreloadObject(KEY_BATLE_DROPOUT_SP, spOffset, kPreloadedCoins);
  Log::Info("ALL tables are loaded");
  state.routineStartCountdownAdsChest = StartRoutine(rewards.StartCountdownAdsChest());

  // Chosen at compile time, and the first switch wins if both are on. `BattleSceneDebugMode2`
  // enters area 0, `BattleSceneDebugMode` enters no area and only raises `showDebugUI`, and with
  // neither the battle resumes in the record's current area.
  if constexpr (IlyraDefineAsset::BattleSceneDebugMode2) {
    Setup(0);
  } else if constexpr (IlyraDefineAsset::BattleSceneDebugMode) {
    state.showDebugUI = true;
  } else {
    Setup(record.CurrentAreaID);
  }
}

void BattleScene::OnDisable() {
  state.routineStatePartnerAttackMob.Kill();
  state.routineAutoAttackMob.Kill();
  state.routineStartRevertMp.Kill();
  state.routineStartCountdownAdsChest.Kill();
  state.routineSkillEffectAttackMob.Kill();
  Settings& settings = host().settings;
  // Only a wait still running is kept. At 0 or below the key is removed, so no finished countdown
  // stays in the settings.
  if (state.currentAdsWaitTime > 0) {
    settings.SetFloat(ILYRA_ADS_WAITTIME, state.currentAdsWaitTime);
  } else {
    settings.DeleteKey(ILYRA_ADS_WAITTIME);
  }
  settings.Save();
  events.Clear();
  state.isBattleScene = false;
}

// Saves on the way out because a system may end a paused app without a quit call. On the way back,
// the reward button is enabled only if the offline calculation returns true.
void BattleScene::OnApplicationPause(bool isPaused) {
  IlyraPlayerData& record = IlyraPlayerData::instance();
  if (isPaused) {
    record.SetLastOfflineRewardTime(state.currentParnerTotalAtk);
    IlyraPlayerData::SaveToStorage(false);
  } else if (record.CalculateOfflineReward(state.currentParnerTotalAtk)) {
    SendEvent(EventID::MenuUiEnableOfflineRewardBtn);
  }
}

void BattleScene::OnApplicationQuit() {
  // Must come before the save, or the stored record would still list the finished realm and point
  // at it.
  CheckAlreadyClearRealmBoss();
  IlyraPlayerData::SaveToStorage(false);
}

// Settles a realm challenge that is cut off after its rewards were taken but before the realm was
// closed. The two lists run in parallel, so both lose the same index: with index 1, ids {4, 6, 9}
// and times {30, 50, 70} become {4, 9} and {30, 70}.
void BattleScene::CheckAlreadyClearRealmBoss() {
  IlyraPlayerData& record = IlyraPlayerData::instance();
  if (!state.realmFinder || !state.realmFinder->isChallenge || record.SelectRealmIdx == -1 ||
      !state.alreadyGetItemAndWeapon) {
    return;
  }
  // -1 has been ruled out above; any other negative index turns into a huge value here and fails
  // both size checks.
  const auto index = static_cast<size_t>(record.SelectRealmIdx);
  if (index < record.ListRealmId.size()) record.ListRealmId.erase(record.ListRealmId.begin() + record.SelectRealmIdx);
  if (index < record.ListRealmRemainTime.size()) {
    record.ListRealmRemainTime.erase(record.ListRealmRemainTime.begin() + record.SelectRealmIdx);
  }
  // Done even if neither list held the index, so the next battle starts in the last area and not
  // in the realm.
  record.SelectRealmIdx = -1;
  record.CurrentAreaID = record.LastAreaID;
}

// The event says whether to run, the flag whether to stand still: `run` = false sets `isPause`,
// which blocks taps, and halts the heroine's animator and the mob.
void BattleScene::OnBattlePauseEvent(bool run) {
  state.isPause = !run;
  if (characterControllerBase) characterControllerBase->SetEnableAnimator(run);
  if (BattleMobData* mob = state.currentBattleMobData) mob->SetEnable(run);
}

void BattleScene::OnStartCheckTutorialEvent(TUTORIAL_STATE tutorial, bool value) {
  // Taps are refused while `canAttackMob` is false, so the tutorial can hold them back; its other
  // states change nothing here.
  if (tutorial == TUTORIAL_STATE::ATTACK) state.canAttackMob = value;
}

void BattleScene::OnBattleFadeInOutEffect() {
  // The image's active state serves as the guard: a second event within the 5.2 s is ignored, so
  // an earlier routine never cuts a later fade short.
  if (imageFadeinout && !imageFadeinout->object().IsActive()) StartRoutine(StartImageFadeInOutEffect());
}

Routine BattleScene::StartImageFadeInOutEffect() {
  imageFadeinout->object().SetActive(true);
  co_await Seconds(kFadeImageSeconds);
  // Tested again because the image may have gone during the wait; the line before the wait relies
  // on the caller's test.
  if (imageFadeinout) imageFadeinout->object().SetActive(false);
}

}  // namespace ilyra
