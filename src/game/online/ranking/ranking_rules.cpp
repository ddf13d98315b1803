/*
 * Works out ranks, reward levels and times for the ranking from its arguments alone, without
 * stored state.
 */
#include "game/online/ranking/ranking_rules.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "game/data/tables/platinum_trial_reward_table.h"

namespace ilyra {
namespace {

constexpr int kMostDaysBack = 3;
// Tiers 1 to 4 end at these ranks: 1, 2 to 10, 11 to 20 and 21 to 50. Tier 5 is everything after.
constexpr std::array kLastRankOfTier{1, 10, 20, 50};
constexpr Ticks kTurnOfDay = 21 * kTicksPerHour;

}  // namespace

int RewardDayOffset(int64_t nowOpenTime, int64_t lastOpenTime) {
  // Part days round up: 90000 seconds give 2, five days are capped at 3. A last visit less than a
  // day ahead rounds to 0 and so gives 1.
  const float days = std::ceil(static_cast<float>(nowOpenTime - lastOpenTime) / static_cast<float>(onedaySec));
  return days == 0 ? 1 : std::min(static_cast<int>(days), kMostDaysBack);
}

int RankOf(std::span<const ranking::RankingUserData> list, std::string_view userId) {
  const auto entry = std::ranges::find(list, userId, &ranking::RankingUserData::userId);
  return entry == list.end() ? 0 : static_cast<int>(entry - list.begin()) + 1;
}

int TrophyTier(int rank) {
  // Rank 15 is past 1 and 10, so its tier is 3. Rank 0 is past none and gives 1, so callers must
  // sort out unranked players first.
  return 1 + static_cast<int>(std::ranges::count_if(kLastRankOfTier, [rank](int last) { return rank > last; }));
}

int TreasureLevel(std::span<const PlatinumTrialRewardData* const> tiers, int score) {
  const auto tier = std::ranges::find_if(tiers, [score](const auto* row) { return row->point <= score; });
  return tier == tiers.end() ? -1 : static_cast<int>(tier - tiers.begin());
}

int64_t RankingDayEnd(Ticks utcNow, Ticks localOffset) {
  // Integer division drops the time of day. At 23:00 UTC on the 5th with an offset of two hours,
  // the local date is the 6th, and the result is 21:00 UTC on the 6th.
  const Ticks localMidnight = (utcNow + localOffset) / kTicksPerDay * kTicksPerDay;
  return (localMidnight + kTurnOfDay - kUnixEpochTicks) / kTicksPerSecond;
}

std::string GetCountTime(int64_t secondsLeft) {
  if (secondsLeft <= 0) return "";
  // Takes off one day at most: 90000 shows "01:00:00", while 200000 shows "31:33:20".
  const int64_t shown = secondsLeft < onedaySec ? secondsLeft : secondsLeft - onedaySec;
  return fmt::format("{:02}:{:02}:{:02}", shown / 3600, shown / 60 % 60, shown % 60);
}

}  // namespace ilyra
