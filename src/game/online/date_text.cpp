#include "game/online/date_text.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>

#include "engine/host/clock.h"
#include "engine/host/host.h"

namespace ilyra {
namespace {

Ticks WithinCalendar(Ticks time) { return std::clamp<Ticks>(time, 0, TicksFromUnixSeconds(kLastUnixSecond)); }

}  // namespace

std::string DateText(Ticks time) {
  const std::chrono::days sinceEpoch(WithinCalendar(time) / kTicksPerDay - kUnixEpochTicks / kTicksPerDay);
  const std::chrono::year_month_day date{std::chrono::sys_days(sinceEpoch)};
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string LocalDateTimeText(Ticks utcTime) {
  const Ticks local = WithinCalendar(WithinCalendar(utcTime) + host().clock.LocalOffset());
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(local), local % kTicksPerDay / kTicksPerHour,
                     local % kTicksPerHour / kTicksPerMinute, local % kTicksPerMinute / kTicksPerSecond);
}

}  // namespace ilyra
