/*
 * Works out how much of an ad reward's cool-down is left, from the host's clock and the recorded
 * time of the last reward.
 */
#include "game/services/ads/check_reward_method.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

Ticks CheckRewardMethod::GetTimeSpan() const {
  // With 6 hours of cool-down and a reward 2 hours ago, 6 - 2 leaves 4 hours; after 7 hours the
  // result is minus 1 hour.
  return SaturatingAdd(GetAdsGooldownHour() * kTicksPerHour, -TimeSinceReward());
}

// The time comes from the save, where anything may stand.
Ticks CheckRewardMethod::TimeSinceReward() const {
  // A negative time counts as 0, since subtracting a hugely negative one could overflow.
  return host().clock.UtcNow() - std::max<Ticks>(GetLastGetRewardTime(), 0);
}

Ticks RecordedRewardMethod::GetLastGetRewardTime() const { return IlyraPlayerData::instance().*lastReward; }

void RecordedRewardMethod::SaveGetRewardTime() { IlyraPlayerData::instance().*lastReward = host().clock.UtcNow(); }

}  // namespace ilyra
