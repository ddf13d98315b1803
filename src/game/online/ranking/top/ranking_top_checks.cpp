// How the ranking screen gets ready: the player's name and flag, the day's change, the entry, today's list and the
// reward of an earlier day, each asked of the service in turn behind the connecting overlay.
#include "game/online/ranking/top/ranking_top_ui.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/flag_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/online/date_text.h"
#include "game/online/ranking/ranking_rules.h"
#include "game/online/ranking/rules/ranking_first_ui.h"
#include "game/online/ranking/top/ranking_top_unit.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

constexpr float kTodayTimeout = 30;
constexpr float kEarlierDayTimeout = 60;
constexpr int kNoOffset = -1;

int StoredOffset() { return host().settings.GetInt(RankingTopUI::KEY_TREASURE_OFFSET, kNoOffset); }
void StoreOffset(int offset) { host().settings.SetInt(RankingTopUI::KEY_TREASURE_OFFSET, offset); }

// A time the service or this device gave that no calendar holds is not believed.
std::optional<int64_t> ParseTime(std::string_view text) {
  const std::optional<int64_t> time = ParseNumber<int64_t>(text);
  if (!time || *time < 0 || *time > kLastUnixSecond) return std::nullopt;
  return time;
}

}  // namespace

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
      // The count named is the list fetch's; the upload's own tries are counted apart.
      Log::Error("UpdateUserInfo fail...retry count:{}", retryCount);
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
    ForgetRewardDay();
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
  // The rows that are still coming are of the old list. Past them, the content routine goes on, as the rank reward's
  // screen, once asked for, must be set up.
  if (std::exchange(isListComing, false)) contentRoutine.Kill();
  DestroyRows(RankingTopUnitList);
  rankingCheckState = RankingCheckState::CreateID;
  rankingData.reset();
  checkDateChangeData.reset();
  // Or the list would stay blank: the new one is fetched with the new entry in it.
  isLoadedRanking = false;
  CheckRankingState();
}

void RankingTopUI::ForgetRewardDay() { StoreOffset(kNoOffset); }

}  // namespace ilyra
