// The arithmetic behind the record's operations, as plain functions of their inputs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ticks.h"
#include "game/data/record/ilyra_character_data.h"

namespace ilyra {

struct OfflineRewardData;

// The seconds until `missing` points of BP have come back. `secondsLeft` is what remained of the recovery before the
// change, zero or less when none ran: the time already run toward the next point carries over.
int64_t SecondsToFullBp(int missing, int64_t secondsLeft, int period);

// A uid that none of the weapons has: the present time, unless a weapon already has that or a later one.
int64_t NextWeaponUid(const std::vector<IlyraEquipData>& weapons, Ticks now);

// The pile of offline SP after an absence. A clock that was set back gains nothing.
int OfflinePileAfter(int pile, Ticks absence, const OfflineRewardData& rate);
// The whole minutes until the pile reaches its cap; zero or less when there is nothing to wait for.
int MinutesToOfflineCap(int pile, const OfflineRewardData& rate);
bool IsOfflinePileWorthOffering(int pile, const OfflineRewardData& rate);

}  // namespace ilyra
