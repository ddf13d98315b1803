#include "game/home/top/bp_recovery.h"

namespace ilyra {

int64_t NextSingleRecoverTime(const BpClock& clock) {
  const int64_t untilFull = clock.fullTime - clock.now;
  // Truncating, so the remainder keeps the sign of the wait and is 0 or less once BP is full.
  const int64_t remainder = untilFull % clock.period;
  // Short by a whole number of periods: the next point is a full period away, not now.
  if (remainder == 0 && clock.now < clock.fullTime) return clock.now + clock.period;
  return clock.now + remainder;
}

std::optional<int> RecoveredBp(const BpClock& clock, int bpMax) {
  const int64_t untilFull = clock.fullTime - clock.now;
  if (untilFull <= 0) return bpMax;
  // The periods still to run, whole or started.
  for (int missing = 0; missing < bpMax; ++missing) {
    if (static_cast<int64_t>(missing) * clock.period >= untilFull) return bpMax - missing;
  }
  return std::nullopt;
}

Countdown SplitCountdown(int64_t seconds) {
  const int64_t hours = seconds / 3600;
  return {.hours = hours, .minutes = seconds / 60 - hours * 60, .seconds = seconds % 60};
}

}  // namespace ilyra
