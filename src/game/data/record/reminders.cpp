/*
 * Schedules a localized notification for each delay above zero, unless the player's setting turns
 * them off.
 */
#include "game/data/record/reminders.h"

#include "engine/host/host.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {

void ScheduleReminders(const ReminderDelays& delays) {
  const std::string title = L("NOTIFICATION_TITLE");
  if (delays.offlineRewardFull > 0)
    ScheduleNotification(delays.offlineRewardFull, title, L("NOTIFICATION_OFFLINEREWARD"));
  if (delays.violetAdReady > 0) ScheduleNotification(delays.violetAdReady, title, L("NOTIFICATION_VIOLET"));
  if (delays.bpFull > 0) ScheduleNotification(delays.bpFull, title, L("NOTIFICATION_BP"));
}

void ScheduleNotification(Ticks delay, std::string_view title, std::string_view content) {
  // Checked here rather than in `ScheduleReminders`, so that a direct call obeys the setting too;
  // a setting never stored reads as 1.
  if (host().settings.GetInt(kNotificationSettingKey, 1) == 0) return;
  // Rounded up, so that what it announces has happened by the time it shows.
  const int64_t seconds = delay / kTicksPerSecond + (delay % kTicksPerSecond > 0 ? 1 : 0);
  // A delay of 2.5 seconds is scheduled as 3.
  host().notifications.Schedule(seconds, title, content);
}

}  // namespace ilyra
