/*
 * Fills the ranking screen and answers its buttons once the set-up has reached Done. UpdateTagInfo
 * restyles the tabs and restarts StartSetUI, which builds the trial cards and the treasure, then
 * the list's rows, then shows a waiting rank reward and starts the countdown. If the list is still
 * to be fetched, StartSetUI hands control back to CheckRankingState, which later comes round to
 * UpdateTagInfo again. Tab clicks are ignored while isSetting holds, and the close button while
 * rankingCheckState is short of Done.
 */
#include "game/online/ranking/top/ranking_top_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/tween.h"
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
constexpr int kRowsBetweenPauses = 10;
constexpr float kRowPauseSeconds = 0.5f;
constexpr float kSmallItemScale = 0.7f;
constexpr Color kUnreachedTreasure{1, 1, 1, 0.8f};
constexpr std::string_view kTreasureClosed = "Closed";
constexpr std::string_view kTreasureOpen = "Open";
constexpr std::string_view kTreasureGlow = "Glow";
constexpr Color kDimmedLabel{1, 1, 1, 0.75f};

// Takes channels from 0 to 255 and scales them to 0 to 1, fully opaque: the 56 in Rgb(0, 56, 111)
// becomes about 0.22.
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
// Entry i belongs to trial group i + 1, and the array's length also sets how many groups
// SetupProgress looks for.
constexpr std::array trialColors{Rgb(111, 18, 0), Rgb(0, 56, 111), Rgb(0, 111, 29), Rgb(111, 88, 0), Rgb(89, 3, 112)};
constexpr Color fontColor_big_outline = Rgb(8, 16, 94);
constexpr Color fontColor_small = Rgb(159, 175, 192);
constexpr Color fontColor_small_outline = Rgb(10, 34, 85);

}  // namespace

// The plain fields are used below without a null check, so the screen must set them. The optional
// ones may be left out: textName, imgFlag and noListHint are tested before use, and maxListRows
// keeps its default of 100.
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
  FIELD(treasureRig);
  FIELD(imageTreasure);
  OPTIONAL_FIELD(textName);
  OPTIONAL_FIELD(imgFlag);
  OPTIONAL_FIELD(noListHint);
  OPTIONAL_FIELD(maxListRows);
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

// Also called by CheckRankingState when the player has no name yet. The set-up then rests until
// RankingUICallback starts it again.
void RankingTopUI::OnClickOpenInputUIBtn() { StartRoutine(OpenNameOrFlag(RankingInputUI::PATH_ASSET)); }

void RankingTopUI::OnClckOpenChangeFlagUIBtn() { StartRoutine(OpenNameOrFlag(RankingFlagUI::PATH_ASSET)); }

// The path is taken by value because the routine still needs it after the caller's string may be
// gone.
Routine RankingTopUI::OpenNameOrFlag(std::string path) {
  const Ref<IlyraUIBase> screen = co_await Open(path);
  // The type of the opened screen decides which set-up runs. A null screen makes both casts null,
  // so nothing happens then.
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
  // The first accepted trial wins: isSwitch is not cleared again here, so further taps on any card
  // do nothing while the loading screen comes up.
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
  // Goes through this class's close and not the base's, so that entering a trial also stores the
  // visit's time. The condition that the set-up is done holds here too.
  OnClickCloseBtn();
}

void RankingTopUI::PlayClickSound() { PlaySound(SOUNDFX_BTN_SOUND_CLICK); }

void RankingTopUI::PlayOpenSound() { PlaySound(SOUNDFX_BTN_SOUND_OPEN); }

// The visit's time is kept only when the player leaves a finished screen by its button.
void RankingTopUI::OnClickCloseBtn() {
  // GiveUpOnService has to call the base's close directly, as this check would hold it back in the
  // middle of the set-up.
  if (rankingCheckState != RankingCheckState::Done) return;
  // StartNewDay reads this back as lastOpenTime to work out how many days ago the player was last
  // here, so it must be the service's time and not the device's.
  if (checkDateChangeData) host().settings.SetString(KEY_TIME_OF_GET, checkDateChangeData->timestamp);
  Base::OnClickCloseBtn();
}

void RankingTopUI::OnEnable() {}

void RankingTopUI::OnDisable() {
  // The countdown loops without an end of its own, so it runs until it is killed.
  contentRoutine.Kill();
  countdownRoutine.Kill();
}

void RankingTopUI::OnClickTagBtn(int index) {
  // A click during the set-up would restart the content routine halfway through its work. Index 0
  // is the trials' tab and 1 the list's, in the order of RankingTag.
  if (isSetting || index < 0 || index > 1) return;
  rankingTag = static_cast<RankingTag>(index);
  // Gives a list that could not be fetched another chance: with rankingData empty, StartSetUI asks
  // for it again. A list already held is kept and not fetched anew.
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
    // A flag id that the table lacks falls back to the row "0". If that is missing too, the
    // picture stays as it is.
    if (!flag) flag = FindRow<FlagTable>(std::string("0"));
    if (flag) LoadPicture(*imgFlag, "Flag/" + flag->icon);
  }
  contentRoutine.Kill();
  // A killed routine can't clear its own mark, so it is cleared here before the new one starts.
  isListComing = false;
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
  // The cards and the chest are built once and kept through later tab changes.
  if (RankingProgressUnitList.empty()) co_await SetupProgress();
  if (!isBlock) {
    // Rows that are already there are kept. RankingUICallback destroys them when a new name or
    // flag calls for a new list.
    if (rankingData && rankingData->list && RankingTopUnitList.empty()) {
      co_await SetupRanking();
    } else if (!rankingData && !isLoadedRanking) {
      // Reached when the day had not changed, as the set-up then skips the list. OnRankData sets
      // isLoadedRanking even when it gives up after four requests, which keeps this branch from
      // asking for ever. isSetting stays true past the co_return, so the tabs stay locked until
      // the run that UpdateTagInfo starts next has finished.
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
  // This call empties yesterdayRankReward, which is why the flag above is read before it.
  co_await GetYesterdayRankReward();
  // Each tab click comes through here, and without this every one would leave another countdown
  // writing the same label.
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
  // Tiers are indexed from the highest, 0, downwards, and -1 means that the score reaches none.
  // The call also writes the score's label.
  nowTreasure = GetTreasureLevel(player.score);
  isTreasureOpened = player.AlreadyOpenTodayTreasure;
  if (platinumTrialRewardDataList.empty()) {
    SetpTreasureBtnActive(false);
  } else if (nowTreasure == -1) {
    // The rows run from highest to lowest, so the last one is the first the player can reach.
    const PlatinumTrialRewardData& lowest = *platinumTrialRewardDataList.back();
    textTreasureName->text = L("UI_RANKING_TRIAL_UNLOCK");
    LoadTreasureIcon(lowest, kUnreachedTreasure);
    textNextTreasure->text = Format(L("UI_RANKING_TRIAL_NEXT_UNLOCK"), lowest.point);
    SetpTreasureBtnActive(false);
  } else {
    const PlatinumTrialRewardData& tier = *platinumTrialRewardDataList[nowTreasure];
    // Tiers beyond the five named skins leave the rig's skin unchanged.
    if (nowTreasure < std::ssize(treasureSkinName)) treasureRig->skin = treasureSkinName[nowTreasure];
    LoadTreasureIcon(tier, palette::kWhite);
    LoadRewards(tier);
    SetpTreasureBtnActive(!isTreasureOpened);
    // The next better tier is one index lower: at tier 2 the label names the points of tier 1.
    // Tier 0 has nothing above it.
    if (nowTreasure > 0) {
      textNextTreasure->text =
          Format(L("UI_RANKING_TRIAL_NEXT_UNLOCK"), platinumTrialRewardDataList[nowTreasure - 1]->point);
    }
  }
  // Back to its closed pose; once opened today it glows, and otherwise it waits for the tap that opens it.
  treasureAnimation->Restart(kTreasureClosed);
  if (isTreasureOpened) treasureAnimation->Play(kTreasureGlow);

  // Group ids start at 1 and the arrays at 0, so group 3 takes RankingScores[2] and
  // trialColors[2]. Trials with an id outside 1 to 5 get no card, nor does a group without trials.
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
    // One card a frame spreads the cost of building them.
    co_await NextFrame();
  }
}

// The rows come a few at a time, and the player may leave meanwhile. What they show is copied, since a new name
// replaces the list.
Routine RankingTopUI::SetupRanking() {
  // This reference must not be used past the first wait, as RankingUICallback may reset
  // rankingData meanwhile. The group text and the entries are therefore made before the loop.
  const std::vector<IlyraLoginManager::RankingUserData>& list = *rankingData->list;
  const std::string groupText = LFormat("UI_RANKING_GROUP", rankingData->rankGroup) + " " + L("UI_RANKIING_NOW_RANK") +
                                std::to_string(RankOf(list, RankUid));
  // The clamp keeps the end within the list: with a limit of 100, 37 entries give 37 rows and 250
  // give 100, while a negative limit gives none. The parentheses matter, since braces would make a
  // vector of two iterators.
  const std::vector entries(list.begin(), list.begin() + std::clamp<ptrdiff_t>(maxListRows, 0, std::ssize(list)));
  // The player may leave while rows are still coming, unless a trial is already being entered.
  CanReturnBtnClose = !isSwitch;
  isListComing = true;
  const auto* flags = LoadedTable<FlagTable>();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Pauses before rows 0, 10, 20 and so on, the very first included, so 100 rows take ten
    // pauses, or five seconds, besides a frame for each row.
    if (i % kRowsBetweenPauses == 0) co_await Seconds(kRowPauseSeconds);
    co_await NextFrame();
    const FlagData* flag = flags ? flags->Find(entries[i].flagId) : nullptr;
    if (!flag && flags) flag = flags->Find("0");
    RankingTopUnit& row = Instantiate(*unit, &*topUnitParent);
    row.object().SetActive(true);
    row.Setup(static_cast<int>(i) + 1, entries[i], flag ? "Flag/" + flag->icon : "");
    RankingTopUnitList.emplace_back(&row);
  }
  // From here on RankingUICallback no longer kills this routine, which still has the reward screen
  // to show.
  isListComing = false;
  textGropup->text = groupText;
}

Routine RankingTopUI::GetYesterdayRankReward() {
  if (!yesterdayRankReward) co_return;
  // The reward and the stored day are both cleared before the wait, so that a later run of the
  // content routine, or the next set-up, does not present the same reward again.
  const RankRewardData* reward = std::exchange(yesterdayRankReward, nullptr);
  ForgetRewardDay();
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
  // Once the chest is open its still picture must stay out of the rig's way, and a tint here would
  // bring its alpha back.
  if (!isTreasureOpened) imageTreasure->color = color;
}

void RankingTopUI::LoadRewards(const PlatinumTrialRewardData& row) {
  textTreasureName->text = L(row.name);
  for (size_t slot = 0; slot < row.itemids.size(); ++slot) {
    // An item id of -1 marks an empty slot. Slots match the three parents and labels by index, so
    // a row must not hold more than three items.
    if (row.itemids[slot] == -1) continue;
    textRewradCounts[slot]->text = fmt::format("x{}", row.counts[slot]);
    const ItemData* item = FindRow<ItemTable>(row.itemids[slot]);
    if (!item) continue;
    rewradsParent[slot]->DestroyChildren();
    // The icon arrives later, so the callback keeps its own copy of the item and not a pointer
    // into the table.
    const ItemData shown = *item;
    LoadObject<ItemIconUI>(ItemIconUI::PATH_ASSET, {this, [this, slot, shown](ItemIconUI* icon) {
                                                      if (!icon) return;
                                                      icon->object().SetParent(&*rewradsParent[slot]);
                                                      icon->object().SetLocalPosition({0, 0});
                                                      // Categories that come before random in the enum are
                                                      // drawn at 0.7 of their size.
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
                              // Hides the still picture so that the rig's opening can be seen
                              // beneath it.
                              imageTreasure->color.a = 0;
                              // Switched off before the animation starts, so that the chest can't
                              // be tapped while it opens.
                              SetpTreasureBtnActive(false);
                              treasureAnimation->PlayThen(kTreasureOpen, {this, &RankingTopUI::OnTreasureAnimComplete});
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
  treasureAnimation->Play(kTreasureGlow);
  SetpTreasureBtnActive(false);
  Log::Info("open treasure complete");
  StartRoutine(OpenTreasure());
}

Routine RankingTopUI::OpenTreasure() {
  // Guards the index below: nowTreasure is -1 when no tier is reached, and the list may be empty.
  if (nowTreasure < 0 || nowTreasure >= static_cast<int>(platinumTrialRewardDataList.size())) co_return;
  const PlatinumTrialRewardData& tier = *platinumTrialRewardDataList[nowTreasure];
  const Ref<RankingRewardUI> screen = co_await Open<RankingRewardUI>(RankingRewardUI::PATH_ASSET);
  if (!screen) co_return;
  PlaySound("lvup_general");
  screen->Setup(tier);
}

Routine RankingTopUI::OnStartUpdateEndTime() {
  // The day's end is worked out once for each start of the routine; a restart from StartSetUI
  // works it out afresh.
  const int64_t target = RankingDayEnd(host().clock.UtcNow(), host().clock.LocalOffset());
  // Written at once, so that the label is never left blank for the first second.
  for (;;) {
    // The time left is taken from the clock on each pass and not counted down, so late wake-ups
    // don't add up.
    textEndTime->text = GetCountTime(target - IlyraPlayerData::GetUnixTimeNow());
    co_await Seconds(1);
  }
}

}  // namespace ilyra
