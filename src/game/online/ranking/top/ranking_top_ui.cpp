#include "game/online/ranking/top/ranking_top_ui.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/flag_table.h"
#include "game/data/tables/item_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/online/date_text.h"
#include "game/online/ranking/entry/ranking_flag_ui.h"
#include "game/online/ranking/entry/ranking_input_ui.h"
#include "game/online/ranking/ranking_rules.h"
#include "game/online/ranking/rewards/ranking_reward_ui.h"
#include "game/online/ranking/rules/ranking_first_ui.h"
#include "game/online/ranking/rules/ranking_rule_ui.h"
#include "game/online/ranking/top/ranking_progress_unit.h"
#include "game/online/ranking/top/ranking_top_unit.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr float fontSize_big = 32;
constexpr float fontSize_small = 30;
constexpr float kTodayTimeout = 30;
constexpr float kEarlierDayTimeout = 60;
constexpr int kRowsBetweenPauses = 10;
constexpr float kRowPauseSeconds = 0.5f;
constexpr float kSmallItemScale = 0.7f;
constexpr Color kUnreachedTreasure{1, 1, 1, 0.8f};
constexpr Color kDimmedLabel{1, 1, 1, 0.75f};
constexpr int kNoOffset = -1;

constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr std::array trialColors{Rgb(111, 18, 0), Rgb(0, 56, 111), Rgb(0, 111, 29), Rgb(111, 88, 0), Rgb(89, 3, 112)};
constexpr Color fontColor_big_outline = Rgb(8, 16, 94);
constexpr Color fontColor_small = Rgb(159, 175, 192);
constexpr Color fontColor_small_outline = Rgb(10, 34, 85);

int StoredOffset() { return host().settings.GetInt(RankingTopUI::KEY_TREASURE_OFFSET, kNoOffset); }
void StoreOffset(int offset) { host().settings.SetInt(RankingTopUI::KEY_TREASURE_OFFSET, offset); }

// A time the service or this device gave that no calendar holds is not believed.
std::optional<int64_t> ParseTime(std::string_view text) {
  const std::optional<int64_t> time = ParseNumber<int64_t>(text);
  if (!time || *time < 0 || *time > kLastUnixSecond) return std::nullopt;
  return time;
}

}  // namespace

ILYRA_DECLARE(RankingTopUI) {
  FIELD(tags_active);
  FIELD(tags_name);
  FIELD(group);
  FIELD(unit);
  FIELD(topUnitParent);
  FIELD(progressUnit);
  FIELD(progressUnitParent);
  FIELD(textGropup);
  FIELD(textEndTime);
  FIELD(textDay);
  FIELD(textTreasureName);
  FIELD(textScore);
  FIELD(textNextTreasure);
  FIELD(rewradsParent);
  FIELD(textRewradCounts);
  FIELD(btnOpenTreasure);
  FIELD(treasureAnimation);
  FIELD(imageTreasure);
  OPTIONAL_FIELD(textName);
  OPTIONAL_FIELD(imgFlag);
  OPTIONAL_FIELD(noListHint);
  HANDLER(OnClickOpenInputUIBtn);
  HANDLER(OnClckOpenChangeFlagUIBtn);
  HANDLER(OnClckOpenRuleUIBtn);
  HANDLER(OnClckOpenTrialRuleUIBtn);
  HANDLER(OnClickTagBtn);
  HANDLER(OnClickOpenTreasureBtn);
  HANDLER(PlayClickSound);
  HANDLER(PlayOpenSound);
  HANDLER(OnTreasureAnimComplete);
}

void RankingTopUI::Setup(RankingCheckState state) {
  RankUid = IlyraPlayerData::GetRankingUniqueID();
  rankingCheckState = state;
  StartRoutine(OpenFirstVisit());
}

// The home screen may still be loading the ranking's tables.
Routine RankingTopUI::OpenFirstVisit() {
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<PlatinumTrialTable>();
  co_await tables.EnsureLoaded<PlatinumTrialRewardTable>();
  co_await tables.EnsureLoaded<RankRewardTable>();
  co_await tables.EnsureLoaded<FlagTable>();
  if (host().settings.GetInt(KEY_READ_FIRST_RULE, 0) != 0) co_return CheckRankingState();
  const Ref<RankingFirstUI> first = co_await Open<RankingFirstUI>(RankingFirstUI::PATH_ASSET);
  if (!first) co_return CheckRankingState();
  first->Setup({this, [this] {
                  host().settings.SetInt(KEY_READ_FIRST_RULE, 1);
                  CheckRankingState();
                }});
}

void RankingTopUI::CheckRankingState() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  for (;;) {
    switch (rankingCheckState) {
      case RankingCheckState::CreateID:
        if (player.RankId.empty()) return OnClickOpenInputUIBtn();
        break;
      case RankingCheckState::SelectFlag:
        if (player.RankFlag.empty()) return OnClckOpenChangeFlagUIBtn();
        break;
      case RankingCheckState::DayChangeCheck:
        if (!checkDateChangeData) return GetDayChangeData();
        break;
      case RankingCheckState::RankingRegistered:
        return RankingRegistered();
      case RankingCheckState::GetRankData:
        if (!rankingData) return GetRankData();
        break;
      case RankingCheckState::GetRankDataYesterday:
        if (StoredOffset() != kNoOffset) {
          offsetMax = StoredOffset();
          return GetRankDataYesterday(1);
        }
        break;
      case RankingCheckState::Done:
        interConectUI.Close();
        return UpdateTagInfo();
      default:
        return;
    }
    rankingCheckState = static_cast<RankingCheckState>(static_cast<int>(rankingCheckState) + 1);
  }
}

// The set-up's requests wait behind the overlay, which stays until the set-up is done.
Routine RankingTopUI::AfterOverlay(void (RankingTopUI::*send)()) {
  co_await interConectUI.Open();
  (this->*send)();
}

void RankingTopUI::GetDayChangeData() {
  if (interConectUI.IsOpen() && serviceTries == 0) return;
  StartRoutine(AfterOverlay(&RankingTopUI::SendDayChange));
}

void RankingTopUI::SendDayChange() {
  IlyraLoginManager::instance().CheckDateChange(RankUid, {this, &RankingTopUI::OnDayChange});
}

// An answer without a readable time counts as a failure: the day can't be told without it.
void RankingTopUI::OnDayChange(bool isSuccess, const std::optional<IlyraLoginManager::CheckDateChangeData>& data) {
  const std::optional<int64_t> timestamp = isSuccess && data ? ParseTime(data->timestamp) : std::nullopt;
  if (!timestamp) {
    Log::Error("DayChangeCheck fail.");
    if (++serviceTries >= kMostServiceTries) return GiveUpOnService("DayChangeCheck");
    StartRoutine(RetryLater(&RankingTopUI::GetDayChangeData));
    return;
  }
  serviceTries = 0;
  Log::Info("{}", ranking::ToJson(*data));
  checkDateChangeData = data;
  nowOpenTime = *timestamp;
  textDay->text = DateText(TicksFromUnixSeconds(nowOpenTime));
  if (checkDateChangeData->isChange) StartNewDay();
  IlyraPlayerData::instance().UpdateScore();
  rankingCheckState = RankingCheckState::RankingRegistered;
  CheckRankingState();
}

void RankingTopUI::StartNewDay() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  player.AlreadyOpenTodayTreasure = false;
  player.RankingScores.fill(0);
  lastOpenTime = ParseTime(host().settings.GetString(KEY_TIME_OF_GET)).value_or(nowOpenTime);
  StoreOffset(RewardDayOffset(nowOpenTime, lastOpenTime));
}

void RankingTopUI::RankingRegistered() { StartRoutine(AfterOverlay(&RankingTopUI::SendEntry)); }

void RankingTopUI::SendEntry() {
  const auto onAnswer = [this](bool isSuccess, const std::string&) {
    if (!isSuccess) {
      Log::Error("UpdateUserInfo fail...retry count:{}", serviceTries);
      if (++serviceTries >= kMostServiceTries) return GiveUpOnService("UpdateUserInfo");
      StartRoutine(RetryLater(&RankingTopUI::RankingRegistered));
      return;
    }
    serviceTries = 0;
    rankingCheckState =
        checkDateChangeData->isChange ? RankingCheckState::GetRankData : RankingCheckState::GetRankDataYesterday;
    CheckRankingState();
  };
  IlyraLoginManager::instance().UpdateUserInfo(IlyraLoginManager::RankingUserData::OfPlayer(), {this, onAnswer});
}

Routine RankingTopUI::RetryLater(void (RankingTopUI::*step)()) {
  co_await Seconds(kRetrySeconds);
  (this->*step)();
}

// Without the service the set-up can't go on, and its close button waits for the end of it: the player is sent back.
void RankingTopUI::GiveUpOnService(std::string_view what) {
  Log::Warning("RankingTopUI: {} failed {} times, the ranking closes", what, kMostServiceTries);
  serviceTries = 0;
  interConectUI.Close();
  OpenInfoDialog({.title = L("RANKING_SERVICE_DOWN_TITLE"), .desc = L("RANKING_SERVICE_DOWN", true)});
  Base::OnClickCloseBtn();
}

void RankingTopUI::GetRankData() { StartRoutine(AfterOverlay(&RankingTopUI::SendRankData)); }

void RankingTopUI::SendRankData() {
  IlyraLoginManager::instance().GetRankingData(RankUid, false, 0, static_cast<int>(kTodayTimeout),
                                               {this, &RankingTopUI::OnRankData});
}

void RankingTopUI::OnRankData(bool isSuccess, const std::optional<IlyraLoginManager::RankingData>& data,
                              const std::optional<IlyraLoginManager::Block>& block) {
  if (isSuccess && block) {
    Log::Info("{}", ranking::ToJson(*block));
    OpenInfoDialog({.title = L("RANKING_BLOCK_TITLE") + block->block});
    isBlock = true;
    StoreOffset(kNoOffset);
    rankingCheckState = RankingCheckState::Done;
    return CheckRankingState();
  }
  if (isSuccess && data && data->list) {
    Log::Info("{}", ranking::ToJson(*data));
    rankingData = data;
    retryCount = 0;
    isLoadedRanking = true;
    rankingCheckState = RankingCheckState::GetRankDataYesterday;
    return CheckRankingState();
  }
  if (!isSuccess) Log::Error("GetRankData fail.");
  if (retryCount >= retryCountMAX) {
    rankingData = isSuccess ? data : std::nullopt;
    retryCount = 0;
    isLoadedRanking = true;
    rankingCheckState = RankingCheckState::GetRankDataYesterday;
    return CheckRankingState();
  }
  Log::Info("retry to get rank data... count:{}", retryCount);
  StartRoutine(RetryLater(&RankingTopUI::GetRankData));
  ++retryCount;
}

// The reward belongs to the most recent of the last days whose list the service gives.
void RankingTopUI::GetRankDataYesterday(int offset) {
  const auto onAnswer = [this, offset](bool isSuccess, const std::optional<IlyraLoginManager::RankingData>& data,
                                       const std::optional<IlyraLoginManager::Block>& block) {
    if (!isSuccess) {
      Log::Error("GetRankData fail.");
      if (offset < offsetMax) return GetRankDataYesterday(offset + 1);
    } else if (data && data->list && !block) {
      Log::Info("{}", ranking::ToJson(*data));
      yesterdayRankReward = GetRankingRewardData(RankOf(*data->list, RankUid));
    }
    rankingCheckState = RankingCheckState::Done;
    CheckRankingState();
  };
  IlyraLoginManager::instance().GetRankingData(RankUid, false, offset, static_cast<int>(kEarlierDayTimeout),
                                               {this, onAnswer});
}

const RankRewardData* RankingTopUI::GetRankingRewardData(int rank) {
  yesterdayRank = rank;
  const auto* table = LoadedTable<RankRewardTable>();
  return table ? table->GetRewardByRank(rank) : nullptr;
}

void RankingTopUI::RankingUICallback(bool needUpdate) {
  if (!needUpdate) {
    rankingCheckState = RankingCheckState::Done;
    return;
  }
  DestroyRows(RankingTopUnitList);
  rankingCheckState = RankingCheckState::CreateID;
  rankingData.reset();
  checkDateChangeData.reset();
  // Or the list would stay blank: the new one is fetched with the new entry in it.
  isLoadedRanking = false;
  CheckRankingState();
}

void RankingTopUI::OnClickOpenInputUIBtn() { StartRoutine(OpenNameOrFlag(RankingInputUI::PATH_ASSET)); }

void RankingTopUI::OnClckOpenChangeFlagUIBtn() { StartRoutine(OpenNameOrFlag(RankingFlagUI::PATH_ASSET)); }

Routine RankingTopUI::OpenNameOrFlag(std::string path) {
  const Ref<IlyraUIBase> screen = co_await Open(path);
  if (auto* input = dynamic_cast<RankingInputUI*>(screen.get())) input->Setup({this, &RankingTopUI::RankingUICallback});
  if (auto* flag = dynamic_cast<RankingFlagUI*>(screen.get())) flag->Setup({this, &RankingTopUI::RankingUICallback});
}

void RankingTopUI::OnClckOpenRuleUIBtn() {
  UIManager::instance().OpenUI<RankingRuleUI>(RankingRuleUI::PATH_ASSET, {this, [](RankingRuleUI* rules) {
                                                                            if (rules) rules->Setup();
                                                                          }});
}

void RankingTopUI::OnClckOpenTrialRuleUIBtn() {
  UIManager::instance().OpenUI<RankingTrialRuleUI>(RankingTrialRuleUI::PATH_ASSET,
                                                   {this, [](RankingTrialRuleUI* rules) {
                                                      if (rules) rules->Setup();
                                                    }});
}

void RankingTopUI::RankingChallengeCallback(const PlatinumTrialData* trial) {
  if (!trial || isSwitch) return;
  CanReturnBtnClose = false;
  isSwitch = true;
  RankingManager::instance().RegisterEvent(*trial);
  IlyraPlayerData& player = IlyraPlayerData::instance();
  player.CurrentAreaID = trial->areaId;
  player.SelectRealmIdx = -1;
  player.SelectGodRealmIdx = -1;
  player.CanJumpToBossArea = false;
  StartRoutine(EnterTrial());
}

Routine RankingTopUI::EnterTrial() {
  co_await SceneManager::instance().StartOpenLoadingUI(false);
  SceneManager::instance().ChangeScene(SceneManager::SCENE_NAME_BATTLE);
  OnClickCloseBtn();
}

void RankingTopUI::PlayClickSound() { PlaySound(SOUNDFX_BTN_SOUND_CLICK); }

void RankingTopUI::PlayOpenSound() { PlaySound(SOUNDFX_BTN_SOUND_OPEN); }

// The visit's time is kept only when the player leaves a finished screen by its button.
void RankingTopUI::OnClickCloseBtn() {
  if (rankingCheckState != RankingCheckState::Done) return;
  if (checkDateChangeData) host().settings.SetString(KEY_TIME_OF_GET, checkDateChangeData->timestamp);
  Base::OnClickCloseBtn();
}

void RankingTopUI::OnEnable() {}

void RankingTopUI::OnDisable() {
  contentRoutine.Kill();
  countdownRoutine.Kill();
}

void RankingTopUI::OnClickTagBtn(int index) {
  if (isSetting || index < 0 || index > 1) return;
  rankingTag = static_cast<RankingTag>(index);
  isLoadedRanking = false;
  UpdateTagInfo();
}

void RankingTopUI::UpdateTagInfo() {
  for (size_t i = 0; i < tags_active.size(); ++i) {
    const bool isChosen = i == static_cast<size_t>(rankingTag);
    tags_active[i]->SetActive(isChosen);
    group[i]->SetActive(isChosen);
    tags_name[i]->fontSize = isChosen ? fontSize_big : fontSize_small;
    tags_name[i]->color = isChosen ? palette::kWhite : fontColor_small;
    tags_name[i]->outlineColor = isChosen ? fontColor_big_outline : fontColor_small_outline;
  }
  if (textName) textName->text = IlyraPlayerData::instance().RankId;
  if (imgFlag) {
    const FlagData* flag = FindRow<FlagTable>(IlyraPlayerData::instance().RankFlag);
    if (!flag) flag = FindRow<FlagTable>(std::string("0"));
    if (flag) LoadPicture(*imgFlag, "Flag/" + flag->icon);
  }
  contentRoutine.Kill();
  contentRoutine = StartRoutine(StartSetUI());
}

Routine RankingTopUI::StartSetUI() {
  isSetting = true;
  if (platinumTrialDataList.empty()) {
    if (const auto* trials = LoadedTable<PlatinumTrialTable>()) platinumTrialDataList = trials->listTableData;
  }
  if (platinumTrialRewardDataList.empty()) {
    if (const auto* tiers = LoadedTable<PlatinumTrialRewardTable>()) platinumTrialRewardDataList = tiers->listTableData;
  }
  if (RankingProgressUnitList.empty()) co_await SetupProgress();
  if (!isBlock) {
    if (rankingData && rankingData->list && RankingTopUnitList.empty()) {
      co_await SetupRanking();
    } else if (!rankingData && !isLoadedRanking) {
      co_await interConectUI.Open();
      rankingCheckState = RankingCheckState::GetRankData;
      CheckRankingState();
      co_return;
    }
  }
  if (noListHint) noListHint->SetActive(RankingTopUnitList.empty());
  co_await NextFrame();
  // The reward screen and the tutorial never come together.
  const bool hasRankReward = yesterdayRankReward != nullptr;
  co_await GetYesterdayRankReward();
  countdownRoutine.Kill();
  countdownRoutine = StartRoutine(OnStartUpdateEndTime());
  isSetting = false;
  if (rankingTag == RankingTag::Progress && !hasRankReward) {
    StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::PLATINUM_TRIAL_RANK));
  }
  TutorialManager::instance().TargetUIloadingComplete = true;
  CanReturnBtnClose = true;
}

Routine RankingTopUI::SetupProgress() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  nowTreasure = GetTreasureLevel(player.score);
  isTreasureOpened = player.AlreadyOpenTodayTreasure;
  if (platinumTrialRewardDataList.empty()) {
    SetpTreasureBtnActive(false);
  } else if (nowTreasure == -1) {
    const PlatinumTrialRewardData& lowest = *platinumTrialRewardDataList.back();
    textTreasureName->text = L("UI_RANKING_TRIAL_UNLOCK");
    LoadTreasureIcon(lowest, kUnreachedTreasure);
    textNextTreasure->text = Format(L("UI_RANKING_TRIAL_NEXT_UNLOCK"), lowest.point);
    SetpTreasureBtnActive(false);
  } else {
    const PlatinumTrialRewardData& tier = *platinumTrialRewardDataList[nowTreasure];
    LoadTreasureIcon(tier, palette::kWhite);
    LoadRewards(tier);
    SetpTreasureBtnActive(!isTreasureOpened);
    if (nowTreasure > 0) {
      textNextTreasure->text =
          Format(L("UI_RANKING_TRIAL_NEXT_UNLOCK"), platinumTrialRewardDataList[nowTreasure - 1]->point);
    }
  }
  treasureAnimation->Play(isTreasureOpened ? "Glow" : "Closed");

  for (int trialGroup = 1; trialGroup <= static_cast<int>(trialColors.size()); ++trialGroup) {
    std::vector<const PlatinumTrialData*> trials;
    for (const PlatinumTrialData* trial : platinumTrialDataList) {
      if (trial->trialGroupId == trialGroup) trials.push_back(trial);
    }
    if (trials.empty()) continue;
    RankingProgressUnit& card = Instantiate(*progressUnit, &*progressUnitParent);
    card.object().name += std::to_string(trialGroup);
    card.object().SetActive(true);
    card.Setup(trials, player.RankingScores[trialGroup - 1], trialColors[trialGroup - 1],
               {this, &RankingTopUI::RankingChallengeCallback});
    RankingProgressUnitList.emplace_back(&card);
    co_await NextFrame();
  }
}

Routine RankingTopUI::SetupRanking() {
  const std::vector<IlyraLoginManager::RankingUserData>& entries = *rankingData->list;
  const auto* flags = LoadedTable<FlagTable>();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i % kRowsBetweenPauses == 0) co_await Seconds(kRowPauseSeconds);
    co_await NextFrame();
    const FlagData* flag = flags ? flags->Find(entries[i].flagId) : nullptr;
    if (!flag && flags) flag = flags->Find("0");
    RankingTopUnit& row = Instantiate(*unit, &*topUnitParent);
    row.object().SetActive(true);
    row.Setup(static_cast<int>(i) + 1, entries[i], flag ? "Flag/" + flag->icon : "");
    RankingTopUnitList.emplace_back(&row);
  }
  textGropup->text = LFormat("UI_RANKING_GROUP", rankingData->rankGroup) + " " + L("UI_RANKIING_NOW_RANK") +
                     std::to_string(RankOf(entries, RankUid));
}

Routine RankingTopUI::GetYesterdayRankReward() {
  if (!yesterdayRankReward) co_return;
  const RankRewardData* reward = std::exchange(yesterdayRankReward, nullptr);
  StoreOffset(kNoOffset);
  const Ref<RankingRankRewardUI> screen = co_await Open<RankingRankRewardUI>(RankingRankRewardUI::PATH_ASSET);
  if (!screen) co_return;
  PlaySound("lvup_general");
  screen->Setup(yesterdayRank, *reward);
}

int RankingTopUI::GetTreasureLevel(int score) {
  textScore->text = std::to_string(score);
  return TreasureLevel(platinumTrialRewardDataList, score);
}

void RankingTopUI::LoadTreasureIcon(const PlatinumTrialRewardData& row, Color color) {
  LoadPicture(*imageTreasure, "RankingTreasure/" + row.icon);
  if (!isTreasureOpened) imageTreasure->color = color;
}

void RankingTopUI::LoadRewards(const PlatinumTrialRewardData& row) {
  textTreasureName->text = L(row.name);
  for (size_t slot = 0; slot < row.itemids.size(); ++slot) {
    if (row.itemids[slot] == -1) continue;
    textRewradCounts[slot]->text = fmt::format("x{}", row.counts[slot]);
    const ItemData* item = FindRow<ItemTable>(row.itemids[slot]);
    if (!item) continue;
    rewradsParent[slot]->DestroyChildren();
    const ItemData shown = *item;
    LoadObject<ItemIconUI>(ItemIconUI::PATH_ASSET, {this, [this, slot, shown](ItemIconUI* icon) {
                                                      if (!icon) return;
                                                      icon->object().SetParent(&*rewradsParent[slot]);
                                                      icon->object().SetLocalPosition({0, 0});
                                                      if (shown.category < ItemCategory::random) {
                                                        icon->object().scale = {kSmallItemScale, kSmallItemScale};
                                                      }
                                                      icon->Setup(shown, -1, false, true);
                                                    }});
  }
}

void RankingTopUI::SetpTreasureBtnActive(bool active) {
  btnOpenTreasure->interactable = active;
  if (Text* label = btnOpenTreasure->object().GetComponentInChildren<Text>()) {
    label->color = active ? palette::kText : palette::kText * kDimmedLabel;
  }
}

void RankingTopUI::OnClickOpenTreasureBtn() {
  if (isClickTreasure) return;
  isClickTreasure = true;
  // However the question goes away, the chest may be asked for again unless it was opened.
  OpenInfoDialog({.title = L("RANKING_GET_REWARD_INFO", true),
                  .onYes = {this,
                            [this] {
                              PlaySound(SOUNDFX_BTN_SOUND_CLICK);
                              imageTreasure->color.a = 0;
                              SetpTreasureBtnActive(false);
                              treasureAnimation->PlayThen("Open", {this, &RankingTopUI::OnTreasureAnimComplete});
                            }},
                  .onNo = {this,
                           [this] {
                             PlaySound(SOUNDFX_BTN_SOUND_CLICK);
                             isClickTreasure = false;
                           }},
                  .onDismissed = {this, [this] { isClickTreasure = false; }},
                  .playSound = false});
}

void RankingTopUI::OnTreasureAnimComplete() {
  treasureAnimation->Play("Glow");
  SetpTreasureBtnActive(false);
  Log::Info("open treasure complete");
  StartRoutine(OpenTreasure());
}

Routine RankingTopUI::OpenTreasure() {
  if (nowTreasure < 0 || nowTreasure >= static_cast<int>(platinumTrialRewardDataList.size())) co_return;
  const PlatinumTrialRewardData& tier = *platinumTrialRewardDataList[nowTreasure];
  const Ref<RankingRewardUI> screen = co_await Open<RankingRewardUI>(RankingRewardUI::PATH_ASSET);
  if (!screen) co_return;
  PlaySound("lvup_general");
  screen->Setup(tier);
}

Routine RankingTopUI::OnStartUpdateEndTime() {
  const int64_t target = RankingDayEnd(host().clock.UtcNow(), host().clock.LocalOffset());
  // Written at once, so that the label is never left blank for the first second.
  for (;;) {
    textEndTime->text = GetCountTime(target - IlyraPlayerData::GetUnixTimeNow());
    co_await Seconds(1);
  }
}

}  // namespace ilyra
