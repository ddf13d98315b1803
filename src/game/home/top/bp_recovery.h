// BP comes back one point a period. The record keeps only the moment at which BP will be full; these turn that moment
// into points and into the time of the next single point. All times are unix seconds.
#pragma once

#include <cstdint>
#include <optional>

namespace ilyra {

struct BpClock {
  int64_t now = 0;
  int64_t fullTime = 0;  // At or before `now` when BP is full.
  int period = 0;        // Seconds a point; must be positive.
};

// When the next single point comes back. While BP is full that lies at or before `now`.
int64_t NextSingleRecoverTime(const BpClock& clock);

// The BP that the full time stands for, or nothing when every point is still to come: then the stored value holds.
std::optional<int> RecoveredBp(const BpClock& clock, int bpMax);

// Hours, minutes and seconds of a wait; the hours are not capped at a day.
struct Countdown {
  int64_t hours = 0;
  int64_t minutes = 0;
  int64_t seconds = 0;
};
Countdown SplitCountdown(int64_t seconds);

}  // namespace ilyra
