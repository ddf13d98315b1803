#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/enum_names.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/data/tables/rank_reward_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/dialogs/connecting_overlay.h"

namespace ilyra {

class RankingProgressUnit;
class RankingTopUnit;

// The screen of the daily ranking. Before it shows anything it makes sure that the player has a name and a flag, asks
// the ranking service whether a new day has begun, uploads the player's entry, fetches the day's list when it must,
// and looks up what the player's rank on the last day pays. Then it shows two tabs: the trials with the daily
// treasure, and the list of the player's group.
class RankingTopUI : public IlyraUIBase {
  ILYRA_COMPONENT(RankingTopUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_rankingTop";
  ILYRA_NESTED_ENUM(RankingCheckState, CreateID, SelectFlag, DayChangeCheck, RankingRegistered, GetRankData,
                    GetRankDataYesterday, Done);
  ILYRA_NESTED_ENUM(RankingTag, Progress, Ranking);
  using OnCloseRankingUICallback = Callback<bool>;

  static constexpr std::string_view KEY_READ_FIRST_RULE = "ilyra_ranking_read_first_rule";
  static constexpr std::string_view KEY_TIME_OF_GET = "ilyra_ranking_time_of_get";
  static constexpr std::string_view KEY_TREASURE_OFFSET = "ilyra_ranking_treasure_offset";
  // The treasure's skin for each tier, by the index of its reward row: highest first.
  static constexpr std::array<std::string_view, 5> treasureSkinName = {"Platinum", "Gold", "Silver", "Bronze", "Wood"};
  static constexpr int retryCountMAX = 3;
  // A check or an upload that fails this often in a row sends the player back with a message.
  static constexpr int kMostServiceTries = 4;
  static constexpr float kRetrySeconds = 5;

  // Steps that have nothing to do pass by themselves, so `CreateID` is always right.
  void Setup(RankingCheckState state);
  void CheckRankingState();
  // After a confirmed change of name or flag, which the set-up then uploads at once.
  void RankingUICallback(bool needUpdate);
  void RankingChallengeCallback(const PlatinumTrialData* trial);

  void OnClickOpenInputUIBtn();
  void OnClckOpenChangeFlagUIBtn();
  void OnClckOpenRuleUIBtn();
  void OnClckOpenTrialRuleUIBtn();
  void OnClickTagBtn(int index);
  void OnClickOpenTreasureBtn();
  void PlayClickSound();
  void PlayOpenSound();
  void OnClickCloseBtn() override;

  // The reward of the last of the rows whose range holds the rank; rank 0 is for a player who is not in the list.
  const RankRewardData* GetRankingRewardData(int rank);

  RankingCheckState rankingCheckState = RankingCheckState::CreateID;
  RankingTag rankingTag = RankingTag::Progress;
  bool isBlock = false;
  bool isLoadedRanking = false;
  int yesterdayRank = -1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void GetDayChangeData();
  void OnDayChange(bool isSuccess, const std::optional<IlyraLoginManager::CheckDateChangeData>& data);
  void StartNewDay();
  void RankingRegistered();
  void GetRankData();
  void OnRankData(bool isSuccess, const std::optional<IlyraLoginManager::RankingData>& data,
                  const std::optional<IlyraLoginManager::Block>& block);
  void GetRankDataYesterday(int offset);
  void GiveUpOnService(std::string_view what);
  Routine AfterOverlay(void (RankingTopUI::*send)());
  void SendDayChange();
  void SendEntry();
  void SendRankData();
  Routine RetryLater(void (RankingTopUI::*step)());
  Routine OpenFirstVisit();
  // The earlier day's reward has been given, or there is none to give.
  static void ForgetRewardDay();
  Routine OpenNameOrFlag(std::string path);
  Routine EnterTrial();

  void UpdateTagInfo();
  Routine StartSetUI();
  Routine SetupProgress();
  Routine SetupRanking();
  Routine GetYesterdayRankReward();
  int GetTreasureLevel(int score);
  void LoadTreasureIcon(const PlatinumTrialRewardData& row, Color color);
  void LoadRewards(const PlatinumTrialRewardData& row);
  void SetpTreasureBtnActive(bool active);
  Routine OpenTreasure();
  void OnTreasureAnimComplete();
  Routine OnStartUpdateEndTime();

  // Set in the screen.
  std::array<Ref<Object>, 2> tags_active;
  std::array<Ref<Text>, 2> tags_name;
  std::array<Ref<Object>, 2> group;
  Ref<RankingTopUnit> unit;
  Ref<Object> topUnitParent;
  Ref<RankingProgressUnit> progressUnit;
  Ref<Object> progressUnitParent;
  Ref<Text> textGropup;
  Ref<Text> textEndTime;
  Ref<Text> textDay;
  Ref<Text> textTreasureName;
  Ref<Text> textScore;
  Ref<Text> textNextTreasure;
  std::array<Ref<Object>, 3> rewradsParent;
  std::array<Ref<Text>, 3> textRewradCounts;
  Ref<Button> btnOpenTreasure;
  // The chest as a rig, one skin a tier, under its still picture, which gives way to it when it opens.
  Ref<Animator> treasureAnimation;
  Ref<Rig> treasureRig;
  Ref<Image> imageTreasure;
  Ref<Text> textName;
  Ref<Image> imgFlag;
  // Says that there is no list to show, where one could not be had.
  Ref<Object> noListHint;
  // The most entries that the list shows, from the top; the player's own rank counts them all.
  int maxListRows = 100;

  std::string RankUid;
  std::optional<IlyraLoginManager::CheckDateChangeData> checkDateChangeData;
  std::optional<IlyraLoginManager::RankingData> rankingData;
  int retryCount = 0;
  int serviceTries = 0;
  int offsetMax = -1;
  const RankRewardData* yesterdayRankReward = nullptr;
  int64_t nowOpenTime = 0;
  int64_t lastOpenTime = 0;
  ConnectingOverlay interConectUI;
  bool isSwitch = false;
  bool isSetting = false;
  int nowTreasure = -1;
  bool isClickTreasure = false;
  bool isTreasureOpened = false;
  std::vector<const PlatinumTrialData*> platinumTrialDataList;
  std::vector<const PlatinumTrialRewardData*> platinumTrialRewardDataList;
  std::vector<Ref<RankingTopUnit>> RankingTopUnitList;
  std::vector<Ref<RankingProgressUnit>> RankingProgressUnitList;
  RoutineHandle contentRoutine;
  // The content routine is building the list's rows, which a new name or flag replaces.
  bool isListComing = false;
  RoutineHandle countdownRoutine;
};

}  // namespace ilyra
