// The local notifications that call the player back while the game is in the background.
#pragma once

#include <string_view>

#include "engine/core/ticks.h"

namespace ilyra {

// A setting, 1 unless the player has switched notifications off.
inline constexpr std::string_view kNotificationSettingKey = "ilyra_settings_notification";

// How long until each of the things worth a reminder; zero or less for one that needs none.
struct ReminderDelays {
  Ticks offlineRewardFull = 0;
  Ticks violetAdReady = 0;
  Ticks bpFull = 0;
};

void ScheduleReminders(const ReminderDelays& delays);
void ScheduleNotification(Ticks delay, std::string_view title, std::string_view content);

}  // namespace ilyra
