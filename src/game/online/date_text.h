#pragma once

#include <string>

#include "engine/core/ticks.h"

namespace ilyra {

// The last second of the year 9999. Times from outside that lie beyond it are not believed.
inline constexpr int64_t kLastUnixSecond = 253'402'300'799;

// "2027-01-06", in UTC.
std::string DateText(Ticks time);
// "2027-01-06 21:00:00", in the device's time zone.
std::string LocalDateTimeText(Ticks utcTime);

}  // namespace ilyra
