// The arithmetic of the daily ranking. Times are unix seconds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ticks.h"
#include "game/services/ranking/ranking_records.h"

namespace ilyra {

struct PlatinumTrialRewardData;

inline constexpr int64_t onedaySec = 86400;

// How many days back the player's last rank is looked for. Negative if the last visit seems to lie in the future.
int RewardDayOffset(int64_t nowOpenTime, int64_t lastOpenTime);

// From 1; 0 for someone who isn't in the list.
int RankOf(std::span<const ranking::RankingUserData> list, std::string_view userId);

// From 1, the winner's, to 5.
int TrophyTier(int rank);

// The index of the first of the tiers, which are listed from the highest down, that the score reaches; else -1.
int TreasureLevel(std::span<const PlatinumTrialRewardData* const> tiers, int score);

// 21:00 UTC on the device's local date.
int64_t RankingDayEnd(Ticks utcNow, Ticks localOffset);

// "05:09:00", less a whole day if there is one; nothing once the time is up.
std::string GetCountTime(int64_t secondsLeft);

}  // namespace ilyra
