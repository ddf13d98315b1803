/*
 * Follows a request for a rewarded video to its end: a reward, a refusal or a time-out, with the
 * cool-down deciding whether the player is paid. In the first fixture the ad service is set to
 * stall, so a test hands in each report itself under the id it got from the request, and the
 * outcomes gather in one list in the order they came. The second fixture leaves the local clip to
 * run by itself, to see when the game's time is held.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/time.h"
#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/services/ads/ads_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using Kind = AdReport::Kind;

constexpr Ticks kHour = kTicksPerHour;

class RewardedAds : public GameTest {
 protected:
  void SetUp() override {
    headless.common.config.Set("adBehavior", "stall");
    StartWithoutScene();
  }
  // Asks for a video of the kind; its results go into `results`.
  AdId Request(std::string_view kind) {
    AdsManager::instance().ShowAd({&owner, [this](bool rewarded) { results.push_back(rewarded); }}, kind);
    return headless.online.ads.latestAd();
  }
  // As the ad service does: from a thread of its own.
  void ReportFromAnotherThread(std::vector<AdReport> reports) {
    // The thread is joined before the frames run, so the whole batch has been handed over by then
    // and the main thread can take it up in those two frames.
    std::thread([this, reports] {
      for (const AdReport& report : reports) headless.online.ads.Report(report);
    }).join();
    RunFrames(2);
  }
  static bool IsClipShown() { return Object::FindActive("ad_clip") != nullptr; }

  Tracked owner;
  std::vector<bool> results;
};

TEST_F(RewardedAds, AfterTheTimeOutLateReportsShowNothingPayNothingAndEndNoLaterRequest) {
  const AdId first = Request(CheckRewardType::Violet);
  // The time-out falls between 29 and 31 seconds: nothing has come after 29, and two seconds later
  // the request has ended with a single false.
  RunSeconds(29);
  EXPECT_TRUE(results.empty());
  RunSeconds(2);
  EXPECT_THAT(results, ElementsAre(false));

  ReportFromAnotherThread({{first, Kind::Loaded}, {first, Kind::Rewarded, "reward", 1}});
  EXPECT_FALSE(IsClipShown());
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(IlyraPlayerData::instance().LastAdsRewardTime, 0);
  log.TakeErrors();

  // With a new request open, the old id still reports a close and a failure. Neither may end the
  // new request, so the list keeps its one entry until the second id reports.
  const AdId second = Request(CheckRewardType::Violet);
  ReportFromAnotherThread({{first, Kind::Closed}, {first, Kind::FailedToLoad, "late"}});
  EXPECT_THAT(results, ElementsAre(false));
  ReportFromAnotherThread({{second, Kind::Loaded}, {second, Kind::Rewarded, "reward", 1}, {second, Kind::Closed}});
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_NE(IlyraPlayerData::instance().LastAdsRewardTime, 0);
  log.TakeErrors();
}

TEST_F(RewardedAds, ASecondRequestIsRefusedAndTheFirstEndsOnce) {
  const AdId first = Request(CheckRewardType::None);
  // The refused request gets no result of its own, not even false: the list later holds just the
  // first one's true.
  Request(CheckRewardType::None);
  EXPECT_TRUE(log.TakeError("isAdShown"));
  ReportFromAnotherThread({{first, Kind::Loaded}, {first, Kind::Rewarded, "reward", 1}});
  EXPECT_THAT(results, ElementsAre(true));
  // The video closes after its reward: the result has gone out already.
  ReportFromAnotherThread({{first, Kind::Closed}});
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_TRUE(log.TakeError("OnAdFinish: callback target has destroy"));
}

TEST_F(RewardedAds, AKindPaysOnlyOnceItsCoolDownHasRunItsWholeHours) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const struct {
    std::string_view kind;
    Ticks PlayerRecord::*last;
    Ticks ago;
    bool paid;
  } cases[] = {
      {CheckRewardType::Violet, &PlayerRecord::LastAdsRewardTime, 6 * kHour - kHour / 60, false},
      {CheckRewardType::Violet, &PlayerRecord::LastAdsRewardTime, 6 * kHour, true},
      {CheckRewardType::BattleBP, &PlayerRecord::LastAdsRewardBattleBPTime, 23 * kHour, true},
      {CheckRewardType::BP, &PlayerRecord::LastAdsRewardBPTime, 23 * kHour, false},
      {CheckRewardType::BP, &PlayerRecord::LastAdsRewardBPTime, 24 * kHour, true},
  };
  // kHour / 60 is one minute, so 5 h 59 min since the last Violet reward is refused and 6 h is
  // paid. At 23 hours BattleBP is paid already, while BP needs the full 24.
  for (const auto& c : cases) {
    const Ticks stamped = host().clock.UtcNow() - c.ago;
    player.*c.last = stamped;
    results.clear();
    const AdId ad = Request(c.kind);
    EXPECT_EQ(AdsManager::instance().GetTimeSpan(c.kind) <= 0, c.paid) << c.kind << " " << c.ago;
    // The reward alone ends the request, without a load before it or a close after it, so the next
    // turn can ask again.
    ReportFromAnotherThread({{ad, Kind::Rewarded, "reward", 1}});
    EXPECT_THAT(results, ElementsAre(c.paid)) << c.kind << " " << c.ago;
    // A refused reward leaves the time as it was; a paid one starts the cool-down anew.
    EXPECT_EQ(player.*c.last == stamped, !c.paid) << c.kind << " " << c.ago;
    log.TakeErrors();
  }
  // A kind without a cool-down, known or not, has nothing left to wait for.
  EXPECT_EQ(AdsManager::instance().GetTimeSpan("none"), 0);
  EXPECT_EQ(AdsManager::instance().GetTimeSpan("gold"), 0);
}

// With the local service's own clip, which comes in a frame or two.
class LocalVideo : public GameTest {
 protected:
  static bool IsClipShown() { return Object::FindActive("ad_clip") != nullptr; }
  Tracked owner;
};

TEST_F(LocalVideo, OnlyIOSHoldsTheGamesTimeWhileAVideoCoversIt) {
  const struct {
    const char* system;
    float timeScale;
  } cases[] = {{"Linux", 1}, {"Windows 11", 1}, {"iOS 17.2", 0}};
  for (const auto& c : cases) {
    // The system is set before the game starts anew, so each turn plays from its start on that
    // system.
    headless.device.deviceFacts.operatingSystem = c.system;
    StartWithoutScene();
    bool rewarded = false;
    AdsManager::instance().ShowAd({&owner, [&rewarded](bool isRewarded) { rewarded = isRewarded; }}, "none");
    ASSERT_TRUE(RunUntil(IsClipShown, 5)) << c.system;
    EXPECT_EQ(Time::timeScale(), c.timeScale) << c.system;
    ASSERT_TRUE(RunUntil([&rewarded] { return rewarded; }, 10)) << c.system;
    EXPECT_EQ(Time::timeScale(), 1) << c.system;
    // The clip closes after its reward, and these frames let that close arrive and log its error
    // before it is looked for.
    RunFrames(2);
    EXPECT_TRUE(log.TakeError("OnAdFinish: callback target has destroy")) << c.system;
  }
}

}  // namespace
}  // namespace ilyra
