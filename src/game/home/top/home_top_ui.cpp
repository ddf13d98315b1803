/*
 * Loads the home screen's tables, shows the stored background and portrait, counts down BP, opens
 * the screens behind the buttons and swaps looks on request. Setup starts the loading, and taps
 * are turned away until the tables are there. From then on isClick lets one action through at a
 * time, until the opened screen or the end of a spoken line clears it. Look changes arrive as
 * events: nowBgId and nowCharaId follow the unlocked choices, bgLock and charaLock mark a locked
 * preview, and the revert event either stores the current ids or goes back to the stored ones.
 */
#include "game/home/top/home_top_ui.h"

#include "engine/animation/rig.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/chapter_table.h"
#include "game/data/tables/flag_table.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/index_set_table.h"
#include "game/data/tables/map_table.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/data/tables/section_table.h"
#include "game/equipment/bag/bag_space.h"
#include "game/equipment/exchange/trade_ui.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/realms/field_of_god_ui.h"
#include "game/home/top/bp_recovery.h"
#include "game/home/top/home_screens.h"
#include "game/home/top/index_set_ui.h"
#include "game/home/top/main_story_ui.h"
#include "game/home/top/speech_pick.h"
#include "game/online/ranking/top/ranking_top_ui.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/replay/story_review_ui.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/speech/ilyra_typewriter_effect.h"

namespace ilyra {
namespace {

constexpr const char* BG_PATH = "BattleBG/";
constexpr const char* TACHIE_PATH = "Tachie/";
constexpr const char* kDialogOpen = "anim_ui_hometop_dialog_open";
constexpr const char* kDialogClose = "anim_ui_hometop_dialog_close";
constexpr float kLookFadeTime = 0.3f;
constexpr float kReturnFadeTime = 0.2f;
constexpr int kCharsPerSecond = 24;
constexpr Color kLockedTint{0.42f, 0.42f, 0.46f, 1};
constexpr int kRankingLevel = 40;
constexpr const char* kNothingCleared = "- Normal -";
// A line whose text is this says nothing.
constexpr const char* kSilentLine = "0";

CanvasGroup& GroupOf(Object& object) { return object.GetOrAddComponent<CanvasGroup>(); }

// Something still locked shows as a grey preview, which can't be kept.
void ShowAsLocked(Object& look) {
  for (Image* image : look.GetComponentsInChildren<Image>(true)) image->grey = true;
  for (Rig* rig : look.GetComponentsInChildren<Rig>(true)) {
    rig->grey = true;
    rig->color = kLockedTint;
  }
}

}  // namespace

ILYRA_DECLARE(HomeTopUI) {
  FIELD(BgPos);
  FIELD(TachiePos);
  FIELD(FadeBg);
  FIELD(textBpRecover);
  FIELD(textQuestProgress);
  FIELD(textCharaDialog);
  FIELD(textCharaDialogTemp);
  FIELD(objBP);
  OPTIONAL_FIELD(textBpMax);
  FIELD(needFadeObjs);
  FIELD(dialogAnimator);
  FIELD(dialogtBg);
  FIELD(ReturnBtn);
  FIELD(textNowBp);
  FIELD(MainQuestState);
  FIELD(AnimDelayTime);
  FIELD(defaultBgHeight);
  FIELD(bgHeightMin);
  FIELD(defaultBgWidth);
  HANDLER(OnClickMainQuestBtn);
  HANDLER(OnClickThalvenRealmBtn);
  HANDLER(OnClickTheFieldOfGodBtn);
  HANDLER(OnClickcChangeSettingBtn);
  HANDLER(OnClickcReviewStoryBtn);
  HANDLER(OnClickTradeBtn);
  HANDLER(OnClickReturnBattleBtn);
  HANDLER(OnClickTachieBtn);
}

void HomeTopUI::Start() {
  events.Add(EventID::HomeTopChangeSetting, this, &HomeTopUI::OnChangeSettingEvent);
  events.Add(EventID::HomeTopRevertSetting, this, &HomeTopUI::OnRevertSettingEvent);
  events.Add(EventID::HomeTopUpdateBp, this, &HomeTopUI::OnStartUpdateBp);
  events.Add(EventID::TutorialEvent, this, &HomeTopUI::OnTutorialEvent);
}

void HomeTopUI::OnDisable() {
  bpCountdown.Kill();
  events.Clear();
}

void HomeTopUI::Setup() { StartRoutine(StartLoadHomeTopObjs()); }

Routine HomeTopUI::StartLoadHomeTopObjs() {
  SendEvent(EventID::MenuUiUpdateMapBtn, false);
  // Stays false until StartLoadLook is through; HomeTopController waits for it before it opens the
  // ranking.
  isLoadingComplete = false;
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<MapTable>();
  co_await tables.EnsureLoaded<GodRealmTable>();
  co_await tables.EnsureLoaded<IndexSetTable>();
  co_await tables.EnsureLoaded<IndexDialogTable>();
  co_await tables.EnsureLoaded<ChapterTable>();
  co_await tables.EnsureLoaded<SectionTable>();
  co_await tables.EnsureLoaded<RankRewardTable>();
  co_await tables.EnsureLoaded<FlagTable>();
  co_await tables.EnsureLoaded<PlatinumTrialTable>();
  co_await tables.EnsureLoaded<PlatinumTrialRewardTable>();
  // From here on IsLeaving lets taps through, even though the look itself may still be loading.
  isTablesLoaded = true;

  const IndexSetTable* looks = LoadedTable<IndexSetTable>();
  Settings& settings = host().settings;
  const IndexSetData* defaultBg = looks ? looks->GetDefaultBg() : nullptr;
  const IndexSetData* defaultChara = looks ? looks->GetDefaultChara() : nullptr;
  // With nothing stored, the default row's id is taken, or 0 if there is no such row. The ids are
  // written back at once because OnRevertSettingEvent reads these keys without naming a fallback.
  nowBgId = settings.GetInt(KEY_BG_ID, defaultBg ? defaultBg->id : 0);
  nowCharaId = settings.GetInt(KEY_CHARA_ID, defaultChara ? defaultChara->id : 0);
  settings.SetInt(KEY_BG_ID, nowBgId);
  settings.SetInt(KEY_CHARA_ID, nowCharaId);
  // A stored look that the table no longer has shows the default one, and stays stored until the player chooses.
  const IndexSetData* background = FindRow<IndexSetTable>(nowBgId);
  const IndexSetData* portrait = FindRow<IndexSetTable>(nowCharaId);
  UpdateCharaDialog();
  // Not awaited, so the quest label and BP below don't wait for the images.
  StartRoutine(StartLoadLook(background ? background : defaultBg, portrait ? portrait : defaultChara));

  SetQuestLabel();
  ReturnBtn->SetActive(IlyraPlayerData::instance().CurrentAreaID >= 0);
  OnStartUpdateBp();
  co_await NextFrame();
  TutorialManager::instance().TargetUIloadingComplete = true;
}

Routine HomeTopUI::StartLoadLook(const IndexSetData* background, const IndexSetData* portrait) {
  ResourceManager& resources = ResourceManager::instance();
  if (background) {
    if (const Ref<Object> bg = co_await resources.StartLoadObject<Object>(BG_PATH + background->image, BgPos)) {
      bg->SetAsFirstSibling();
      currentBg = bg;
      SoundManager::instance().PlayBgm(background->bgm, 1, true);
    }
  }
  if (portrait) {
    const auto tachie =
        co_await resources.StartLoadObject<CharacterTachieController>(TACHIE_PATH + portrait->image, TachiePos);
    if (tachie) {
      tachie->object().position = portrait->imageOffset;
      currentTachie = tachie;
    }
  }
  // Set even when a row is missing or a load fails; otherwise the controller's wait for it would
  // never end.
  isLoadingComplete = true;
}

void HomeTopUI::SetQuestLabel() {
  const MapTable* maps = LoadedTable<MapTable>();
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  // Hardest first, and the first tab whose last map is cleared gives the label. With normal and
  // hard cleared but not nightmare, nightmare is passed over and hard's entry is shown.
  // MainQuestState is indexed by the enum's value, so its entries must keep that order.
  for (const GameDifficulty tab : {GameDifficulty::nightmare, GameDifficulty::hard, GameDifficulty::normal}) {
    const MapData* last = maps ? maps->GetLastMapDataByDifficulty(tab) : nullptr;
    if (last && player.IsMapCleared(last->mapid)) {
      textQuestProgress->text = MainQuestState.at(static_cast<size_t>(tab));
      return;
    }
  }
  textQuestProgress->text = kNothingCleared;
}

void HomeTopUI::UpdateCharaDialog() {
  const IndexDialogTable* lines = LoadedTable<IndexDialogTable>();
  ListIndexDialogData = lines ? lines->GetSelectDialogDataList(nowCharaId) : IndexDialogTable::Rows{};
  HideSpeech();
}

void HomeTopUI::HideSpeech() {
  dialogAnimator->Play(kDialogClose);
  textCharaDialog->text.clear();
}

// --- BP ---

int64_t HomeTopUI::GetSingleRecoverTime() const {
  return NextSingleRecoverTime({.now = IlyraPlayerData::GetUnixTimeNow(),
                                .fullTime = IlyraPlayerData::instance().BpRecoverTime,
                                .period = IlyraDefineAsset::instance().bpRecoverTime});
}

void HomeTopUI::UpdateBpState() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const BpClock clock{.now = IlyraPlayerData::GetUnixTimeNow(),
                      .fullTime = player.BpRecoverTime,
                      .period = IlyraDefineAsset::instance().bpRecoverTime};
  // No result leaves the stored BP as it is. With a period of 600, a BP_MAX of 5 and 700 seconds
  // until full, two periods are still to run, so BP becomes 3.
  if (const std::optional<int> bp = RecoveredBp(clock, player.BP_MAX)) player.BP = *bp;
  textNowBp->text = std::to_string(player.BP);
  if (textBpMax) textBpMax->text = "/" + std::to_string(player.BP_MAX);
  // The smaller count keeps the index inside objBP when bpMax is larger than the number of icons.
  // With 3 BP, icons 0 to 2 are on and the rest are off.
  const int icons = std::min(IlyraDefineAsset::instance().bpMax, static_cast<int>(objBP.size()));
  for (int j = 0; j < icons; ++j) objBP[j]->SetActive(j < player.BP);
}

void HomeTopUI::OnStartUpdateBp() {
  // Without this, each HomeTopUpdateBp event would add another loop writing the same texts.
  bpCountdown.Kill();
  bpCountdown = StartRoutine(StartUpdateBp());
}

Routine HomeTopUI::StartUpdateBp() {
  int64_t next = GetSingleRecoverTime();
  while (textBpRecover) {
    const int64_t left = next - IlyraPlayerData::GetUnixTimeNow();
    // The text goes blank for one pass and the next point's time is worked out afresh. With a
    // period of 600 and 700 seconds until full, the first wait is 100; when it runs out, 600
    // remain and a full period is counted next. Once BP is full the new time is never ahead of
    // now, so the text stays blank, and a changed BpRecoverTime is noticed within about a second.
    if (left <= 0) {
      textBpRecover->text.clear();
      next = GetSingleRecoverTime();
    } else {
      const Countdown wait = SplitCountdown(left);
      textBpRecover->text = LFormat("UI_HOME_TOP_BP_RECOVER", wait.hours, wait.minutes, wait.seconds);
    }
    UpdateBpState();
    co_await Seconds(1);
  }
}

// --- Buttons ---

bool HomeTopUI::IsLeaving() const { return isClick || isLeaving || !isTablesLoaded; }

Callback<> HomeTopUI::Release() {
  return {this, [this] { isClick = false; }};
}

// True means that the offer has taken the place of the action, so the caller must stop there.
bool HomeTopUI::IsBagFullOffered() {
  if (!IlyraPlayerData::instance().IsNeedAddBagSpace()) return false;
  OfferBagSpace({.offerText = "UI_BAG_SPACE_ADD_MSG1"});
  return true;
}

bool HomeTopUI::HearsOpeningTap(bool needsBagRoom) {
  // An ignored tap makes no sound, while one that ends in the bag offer does, because the sound
  // comes before the bag check. Callers that pass false never bring up the offer.
  if (IsLeaving()) return false;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN);
  return !needsBagRoom || !IsBagFullOffered();
}

// Whoever calls this must see to it that isClick is cleared later, by passing Release() to
// OpenHomeScreen or, for a spoken line, through StartPlayDialog. Otherwise every button stays
// dead.
void HomeTopUI::HoldForScreen() {
  isClick = true;
  SendEvent(EventID::MenuUiCloseAllSub);
}

void HomeTopUI::OnClickMainQuestBtn() {
  if (!HearsOpeningTap(true)) return;
  HoldForScreen();
  const int tag = host().settings.GetInt(KEY_MAIN_STORY_TAG, 0);
  StartRoutine(
      OpenHomeScreen<MainStoryUI>({.path = MainStoryUI::PATH_ASSET,
                                   .clickEvent = "Front_MainQuest_Click",
                                   .setup = [tag](MainStoryUI& map) { map.Setup(static_cast<GameDifficulty>(tag)); },
                                   .release = Release()}));
}

void HomeTopUI::OnClickThalvenRealmBtn() {
  if (!HearsOpeningTap(true)) return;
  const IlyraCharacterData* heroine = IlyraPlayerData::instance().GetCurrentCharacterData();
  // Refused before HoldForScreen, so there is no click guard to clear on this way out.
  if (!heroine || heroine->Level < kRankingLevel) {
    OpenInfoDialog({.title = L("RANKING_LEVEL_LIMIT"), .onYes = JustClose()});
    return;
  }
  // Logged here and not through clickEvent, so it counts even when the screen then fails to open.
  IlyraAnalyticsManager::LogAdEvent("Front", "Front_PlatinumTrials_Click");
  HoldForScreen();
  StartRoutine(OpenHomeScreen<RankingTopUI>({.path = RankingTopUI::PATH_ASSET,
                                             .setup =
                                                 [](RankingTopUI& ranking) {
                                                   // This flag makes HomeTopController open the ranking
                                                   // on arrival; left set, it would do so again on the
                                                   // next one.
                                                   RankingManager::instance().isActive = false;
                                                   const IlyraPlayerData& player = IlyraPlayerData::instance();
                                                   using State = RankingTopUI::RankingCheckState;
                                                   // A missing id goes before a missing flag, so a
                                                   // player with neither creates the id first.
                                                   ranking.Setup(player.RankId.empty()     ? State::CreateID
                                                                 : player.RankFlag.empty() ? State::SelectFlag
                                                                                           : State::DayChangeCheck);
                                                 },
                                             .release = Release()}));
}

void HomeTopUI::OnClickTheFieldOfGodBtn() {
  if (!HearsOpeningTap(true)) return;
  HoldForScreen();
  StartRoutine(OpenHomeScreen<FieldOfGodUI>({.path = FieldOfGodUI::PATH_ASSET,
                                             .clickEvent = "Front_DomainOfTrials_Click",
                                             .setup = [](FieldOfGodUI& field) { field.Setup(); },
                                             .release = Release()}));
}

void HomeTopUI::OnClickcChangeSettingBtn() {
  if (!HearsOpeningTap(false)) return;
  HoldForScreen();
  HideSpeech();
  // OnIndexSetUICloseCb undoes this and the two lines below. It is handed to the look screen and
  // also serves as onFailed, so whatever is hidden here has to be shown again there.
  for (Object* part : needFadeObjs) Tween::Alpha(GroupOf(*part), 0, kLookFadeTime);
  textNowBp->object().SetActive(false);
  textQuestProgress->object().SetActive(false);
  const int bg = nowBgId;
  const int chara = nowCharaId;
  StartRoutine(OpenHomeScreen<IndexSetUI>(
      {.path = IndexSetUI::PATH_ASSET,
       .clickEvent = "Front_Settings_Click",
       .setup =
           [this, bg, chara](IndexSetUI& looks) {
             looks.Setup(IndexSetType::chara, bg, chara, {this, &HomeTopUI::OnIndexSetUICloseCb});
           },
       .release = Release(),
       .onFailed = {this, &HomeTopUI::OnIndexSetUICloseCb}}));
}

void HomeTopUI::OnClickcReviewStoryBtn() {
  if (!HearsOpeningTap(false)) return;
  HoldForScreen();
  StartRoutine(
      OpenHomeScreen<StoryReviewUI>({.path = StoryReviewUI::PATH_ASSET,
                                     .clickEvent = "Front_TheStorySoFar_Click",
                                     .setup = [](StoryReviewUI& review) { review.Setup(ChapterTable::Tab::main); },
                                     .releaseFirst = true,
                                     .release = Release()}));
}

void HomeTopUI::OnClickTradeBtn() {
  if (!HearsOpeningTap(false)) return;
  HoldForScreen();
  StartRoutine(OpenHomeScreen<TradeUI>({.path = TradeUI::PATH_ASSET,
                                        .clickEvent = "Front_Marketplace_Click",
                                        .setup = [](TradeUI& trade) { trade.Setup(); },
                                        .releaseFirst = true,
                                        .release = Release()}));
}

void HomeTopUI::OnClickReturnBattleBtn() {
  if (IsLeaving()) return;
  IlyraAnalyticsManager::LogAdEvent("Front", "Front_ResumeBattle_Click");
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN);
  if (IsBagFullOffered()) return;
  // A second tap would start a second scene change.
  isLeaving = true;
  FadeBg->object().SetActive(true);
  // The scene change begins only when the fade has ended. Saving RETURN_BATTLE doesn't wait for
  // that; it is the step that StartDueTutorials tests before starting its tutorial.
  Tween::Alpha(*FadeBg, 1, kReturnFadeTime).OnComplete({this, [this] { StartRoutine(StartReturnBattle()); }});
  TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::RETURN_BATTLE);
}

Routine HomeTopUI::StartReturnBattle() {
  SceneManager& scenes = SceneManager::instance();
  co_await scenes.StartOpenLoadingUI(false);
  scenes.ChangeScene(SceneManager::SCENE_NAME_BATTLE);
}

// --- The portrait's lines ---

void HomeTopUI::OnClickTachieBtn() {
  if (IsLeaving()) return;
  HoldForScreen();
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  StartRoutine(StartPlayDialog());
}

Routine HomeTopUI::StartPlayDialog() {
  // A portrait with nothing to say leaves the screen as it was.
  if (ListIndexDialogData.empty() || !currentTachie) {
    isClick = false;
    co_return;
  }
  std::vector<int> weights;
  int weightSum = 0;
  // Built in the order of the rows, so that pick.line is also the index of the chosen row. Weights
  // 3 and 1 add up to 4 and call Range(1, 5).
  for (const IndexDialogData* line : ListIndexDialogData) {
    weights.push_back(line->weight);
    weightSum += line->weight;
  }
  const SpeechPick pick = PickSpeech(weights, Random::Range(1, weightSum + 1), idx);
  const IndexDialogData* chosen = ListIndexDialogData[pick.line];
  idx = pick.spoken;

  dialogAnimator->Play(kDialogOpen);
  co_await Seconds(AnimDelayTime);
  // Checked again because the portrait can be replaced during the wait. No typewriter effect
  // starts on this path, so the click guard has to be cleared here.
  if (!currentTachie) {
    isClick = false;
    co_return;
  }
  currentTachie->SetAnimatorState(chosen->anim_eye);
  currentTachie->SetAnimatorState(chosen->anim_mouth_speak);
  // Kept for OnTypewriterEffectEnd, which puts the mouth back to rest once the line is out.
  anim_mouthState = chosen->anim_mouth;
  if (chosen->text == kSilentLine) {
    textCharaDialog->text.clear();
  } else {
    textCharaDialog->text = LocalizationManager::FormatString(chosen->text, true);
    textCharaDialogTemp->text = textCharaDialog->text;
  }
  // The layout has to be settled before the height is read, or the bubble would be sized from an
  // outdated one.
  textCharaDialogTemp->object().ArrangeNow();
  // With a defaultBgHeight of 40 and a bgHeightMin of 100, a text 90 high gives 130, while one 30
  // high gives 70 and is raised to 100.
  const float height = std::max(defaultBgHeight + textCharaDialogTemp->PreferredHeight(), bgHeightMin);
  dialogtBg->size = {defaultBgWidth, height};
  textCharaDialog->object().GetComponent<IlyraTypewriterEffect>()->StartEffect(
      {this, &HomeTopUI::OnTypewriterEffectEnd}, kCharsPerSecond);
  IlyraAnalyticsManager::LogAdEvent("Front", "Front_TapCharacters_Click");
}

void HomeTopUI::OnTypewriterEffectEnd() {
  if (currentTachie) currentTachie->SetAnimatorState(anim_mouthState);
  isClick = false;
}

// --- The look ---

void HomeTopUI::OnChangeSettingEvent(int indexSetId, bool isLock) {
  const IndexSetData* look = FindRow<IndexSetTable>(indexSetId);
  if (!look) return;
  // Whatever an earlier choice of this kind is still loading is not wanted any more.
  const int request = ++(look->IsPortrait() ? charaRequests : bgRequests);
  // The look already kept needs no loading, but the count above has been raised all the same: with
  // A shown and B on its way, choosing A again stops here, and B is dropped when it arrives.
  // During a locked preview the id still names the kept look, which is no longer the one on
  // screen, so the lock flag forces it to be loaded again.
  if (look->IsPortrait() ? !charaLock && nowCharaId == indexSetId : !bgLock && nowBgId == indexSetId) return;
  StartRoutine(StartChangeLook(indexSetId, isLock, request));
}

Routine HomeTopUI::StartChangeLook(int indexSetId, bool isLock, int request) {
  const IndexSetData* look = FindRow<IndexSetTable>(indexSetId);
  const bool isPortrait = look->IsPortrait();
  Object* parent = isPortrait ? TachiePos.get() : BgPos.get();
  const Ref<Object> arrived = co_await ResourceManager::instance().StartLoadObject<Object>(
      (isPortrait ? TACHIE_PATH : BG_PATH) + look->image, parent);
  if (!arrived) co_return;
  // A newer choice was made during the load. The object already hangs under its parent by now, so
  // it must be destroyed and not just forgotten.
  if (request != (isPortrait ? charaRequests : bgRequests)) {
    arrived->Destroy();
    co_return;
  }
  // An earlier choice that is still fading in gives way, so that one look of each kind stays.
  Ref<Object>& incoming = isPortrait ? incomingTachie : incomingBg;
  if (incoming) incoming->Destroy();
  incoming = arrived;
  // A locked look only raises its flag; the id stays on the last unlocked choice, so a preview can
  // never be stored.
  if (isLock) {
    ShowAsLocked(*arrived);
    (isPortrait ? charaLock : bgLock) = true;
  }
  CanvasGroup& fadingIn = GroupOf(*arrived);
  fadingIn.alpha = 0;
  if (isPortrait) {
    arrived->position = look->imageOffset;
  } else {
    arrived->SetAsFirstSibling();
  }
  // Done at once and not at the end of the fade, so that a choice or a revert made meanwhile
  // already sees the new id.
  if (!isLock) KeepLook(indexSetId, isPortrait);
  Tween::Alpha(fadingIn, 1, kLookFadeTime);
  Object* shown = isPortrait ? (currentTachie ? &currentTachie->object() : nullptr) : currentBg.get();
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a plain lambda, not a coroutine
  const auto takeOver = [this, next = arrived, isPortrait, old = Ref<Object>(shown)] {
    // Two fades can share the same old look when choices follow quickly, so an earlier callback
    // may already have destroyed it.
    if (old) old->Destroy();
    TakeOverLook(next, isPortrait);
  };
  if (shown) {
    Tween::Alpha(GroupOf(*shown), 0, kLookFadeTime).OnComplete({this, takeOver});
  } else {
    takeOver();
  }
  // A background's music changes for a locked preview too, but not for a load that was dropped
  // above.
  if (!isPortrait) SoundManager::instance().PlayBgm(look->bgm, 1, false);
}

void HomeTopUI::KeepLook(int indexSetId, bool isPortrait) {
  if (isPortrait) {
    nowCharaId = indexSetId;
    charaLock = false;
    UpdateCharaDialog();
  } else {
    nowBgId = indexSetId;
    bgLock = false;
  }
}

void HomeTopUI::TakeOverLook(const Ref<Object>& next, bool isPortrait) {
  // The look may have given way to a newer one while it faded in. If C arrives while B is
  // replacing A, B is destroyed; B's callback then finds nothing to take over, and C's makes C
  // current.
  if (!next) return;
  Ref<Object>& incoming = isPortrait ? incomingTachie : incomingBg;
  if (incoming == next) incoming = nullptr;
  if (isPortrait) {
    currentTachie = next->GetComponent<CharacterTachieController>();
  } else {
    currentBg = next;
  }
}

void HomeTopUI::OnRevertSettingEvent(bool revert) {
  Settings& settings = host().settings;
  // A locked preview can't be kept, so it is treated like a revert. Both kinds then go back to
  // their stored ids, even if only one of them is locked and the other was a valid choice.
  if (charaLock || bgLock || revert) {
    OnChangeSettingEvent(settings.GetInt(KEY_BG_ID), false);
    OnChangeSettingEvent(settings.GetInt(KEY_CHARA_ID), false);
    return;
  }
  settings.SetInt(KEY_BG_ID, nowBgId);
  settings.SetInt(KEY_CHARA_ID, nowCharaId);
  // Neither lock is set here and the ids match, so these calls load nothing. They still raise the
  // request counts, which drops a look that is on its way and would otherwise replace the one just
  // stored.
  OnChangeSettingEvent(nowBgId, false);
  OnChangeSettingEvent(nowCharaId, false);
  IlyraAnalyticsManager::LogHometop("background", std::to_string(nowBgId));
  IlyraAnalyticsManager::LogHometop("chara", std::to_string(nowCharaId));
}

void HomeTopUI::OnIndexSetUICloseCb() {
  // May run without the look screen ever having opened, so it relies on nothing from that screen.
  for (Object* part : needFadeObjs) Tween::Alpha(GroupOf(*part), 1, kLookFadeTime);
  textNowBp->object().SetActive(true);
  textQuestProgress->object().SetActive(true);
}

}  // namespace ilyra
