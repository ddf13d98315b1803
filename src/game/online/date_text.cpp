/*
 * Formats tick counts as calendar text. Both functions clamp the time first, then split it into
 * whole days for the date and a remainder for the clock.
 */
#include "game/online/date_text.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/host/clock.h"
#include "engine/host/host.h"

namespace ilyra {
namespace {

// The upper bound keeps the year at four digits.
Ticks WithinCalendar(Ticks time) { return std::clamp<Ticks>(time, 0, TicksFromUnixSeconds(kLastUnixSecond)); }

struct CivilDate {
  int64_t year;
  unsigned month, day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01, by eras of 400 years.
CivilDate CivilFromDays(int64_t days) {
  // Counts from 0000-03-01 instead, so a leap day falls at the end of its year. Day 0 becomes
  // 719468: era 4, year 369 of it, day 306, which is 1 January 1970.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  return {static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

}  // namespace

std::string DateText(Ticks time) {
  const CivilDate date = CivilFromDays(WithinCalendar(time) / kTicksPerDay - kUnixEpochTicks / kTicksPerDay);
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string LocalDateTimeText(Ticks utcTime) {
  // Clamped before the offset is added, so the sum cannot overflow, and again because the offset
  // can push it past either end.
  const Ticks local = WithinCalendar(WithinCalendar(utcTime) + host().clock.LocalOffset());
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(local), local % kTicksPerDay / kTicksPerHour,
                     local % kTicksPerHour / kTicksPerMinute, local % kTicksPerMinute / kTicksPerSecond);
}

}  // namespace ilyra
