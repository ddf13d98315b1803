/*
 * Checks the BP arithmetic against a fixed clock with one-hour periods and a maximum of ten
 * points.
 */
#include "game/home/top/bp_recovery.h"

#include <gtest/gtest.h>

namespace ilyra {
namespace {

constexpr int64_t kNow = 1'800'000'000;
constexpr int kPeriod = 3600;
constexpr int kBpMax = 10;

BpClock FullIn(int64_t seconds) { return {.now = kNow, .fullTime = kNow + seconds, .period = kPeriod}; }

TEST(BpRecovery, TheFullTimeCountsStartedPeriodsAsMissingPoints) {
  const struct {
    // A started period counts as a whole one: 9000 s is 2.5 periods, so three points are missing
    // and 7 remain. From 32401 s on all ten are missing, and the result is nullopt, not 0.
    int64_t untilFull;
    std::optional<int> bp;
  } cases[] = {{-50, 10},
               {0, 10},
               {1, 9},
               {3600, 9},
               {3601, 8},
               {9000, 7},
               {32400, 1},
               {32401, std::nullopt},
               {36000, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(RecoveredBp(FullIn(c.untilFull), kBpMax), c.bp) << c.untilFull;
}

TEST(BpRecovery, TheNextPointIsAWholePeriodAwayWhenBpIsShortByWholePeriods) {
  const struct {
    // 9000 s leaves 1800 after two whole periods. 7200 s leaves no remainder, so the next point is
    // a full 3600 away, not due now.
    int64_t untilFull, next;
  } cases[] = {{9000, kNow + 1800}, {7200, kNow + 3600}, {1, kNow + 1}, {0, kNow}, {-100, kNow - 100}};
  for (const auto& c : cases) EXPECT_EQ(NextSingleRecoverTime(FullIn(c.untilFull)), c.next) << c.untilFull;
}

TEST(BpRecovery, TheCountdownKeepsHoursPastADay) {
  const Countdown wait = SplitCountdown(26 * 3600 + 5 * 60 + 7);
  EXPECT_EQ(wait.hours, 26);
  EXPECT_EQ(wait.minutes, 5);
  EXPECT_EQ(wait.seconds, 7);
}

}  // namespace
}  // namespace ilyra
