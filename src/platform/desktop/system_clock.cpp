/*
 * Gives the system's time and time zone in the engine's ticks.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace ilyra {

Ticks SystemClock::UtcNow() const {
  using TickDuration = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
  // The system clock counts from the Unix epoch, so the ticks up to that epoch are added.
  return kUnixEpochTicks + duration_cast<TickDuration>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Ticks SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset is in seconds east of UTC, so a zone one hour ahead gives 3600 * kTicksPerSecond; a
  // failed conversion counts as UTC.
  return localtime_r(&now, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

}  // namespace ilyra
