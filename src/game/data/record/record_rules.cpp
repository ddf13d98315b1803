/*
 * Computes BP recovery times, unused weapon uids and the offline SP pile purely from its
 * arguments: it reads no clock, so callers pass in the present time or the length of an absence.
 */
#include "game/data/record/record_rules.h"

#include <algorithm>
#include <limits>

#include "engine/core/saturate.h"
#include "game/data/tables/offline_reward_table.h"

namespace ilyra {
namespace {

constexpr int64_t kMinutesWorthOffering = 10;

}  // namespace

int64_t SecondsToFullBp(int missing, int64_t secondsLeft, int period) {
  // With a period of 300, 2 points missing and 700 seconds left, 100 seconds remain for the next
  // point, so the result is 100 + 300 = 400.
  const int64_t remainder = secondsLeft > 0 ? secondsLeft % period : 0;
  const int64_t toNextPoint = remainder == 0 ? period : remainder;
  return toNextPoint + int64_t{period} * (missing - 1);
}

int64_t NextWeaponUid(const std::vector<IlyraEquipData>& weapons, Ticks now) {
  int64_t highest = 0;
  for (const IlyraEquipData& weapon : weapons) highest = std::max(highest, weapon.uid);
  if (highest < std::numeric_limits<int64_t>::max()) return std::max(now, highest + 1);

  // Here `highest + 1` would overflow, so uids are tried upward from the present time until one is
  // free.
  int64_t uid = now;
  while (std::ranges::count(weapons, uid, &IlyraEquipData::uid) > 0) ++uid;
  return uid;
}

int OfflinePileAfter(int pile, Ticks absence, const OfflineRewardData& rate) {
  const double minutes = static_cast<double>(std::max<Ticks>(absence, 0)) / kTicksPerMinute;
  const int grown = SaturatingAdd(pile, Saturate<int>(minutes * rate.getSpMin));
  return std::max(0, std::min(grown, rate.getSpCap));
}

int MinutesToOfflineCap(int pile, const OfflineRewardData& rate) {
  return rate.getSpMin == 0 ? 0 : Saturate<int>((int64_t{rate.getSpCap} - pile) / rate.getSpMin);
}

bool IsOfflinePileWorthOffering(int pile, const OfflineRewardData& rate) {
  return pile >= kMinutesWorthOffering * rate.getSpMin;
}

}  // namespace ilyra
