// Bringing the cloud's copy of the record back to this device, which the settings screen and the cloud save screen
// both offer. A restore replaces the save and quits, and is allowed once a day across all of the player's devices.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ticks.h"
#include "engine/routine/routine.h"
#include "game/data/record/player_record.h"

namespace ilyra {

inline constexpr Ticks kCloudLoadCooldown = 24 * kTicksPerHour;

// Nothing for a text that is no record, is of another version, or lacks its current character: loading such a text
// would lose the save it replaced.
std::optional<PlayerRecord> ParseCloudRecord(std::string_view text);

// True, with a log line, while the last restore is less than a day ago.
bool IsInLoadCooldown(const PlayerRecord& cloud, Ticks now);
// The message that names when the next restore is allowed, in the device's time.
std::string LoadCooldownText(const PlayerRecord& cloud);

// The cloud's copy, if it may be restored now. Otherwise nothing, after a message that says why: the copy can't be
// read, or the last restore is less than a day ago.
std::optional<PlayerRecord> RestorableCloudRecord(std::string_view text);

// Stamps the cloud's copy, the text that the cloud gave, with this restore, writes it as the save and quits. The save
// is mended as it is loaded, like any other. False, after a log line, when that has failed; the local save is then as
// it was.
Task<bool> RestoreFromCloud(std::string cloudText);

}  // namespace ilyra
