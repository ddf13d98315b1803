#pragma once

#include "engine/host/clock.h"

namespace ilyra {

// A clock that moves with the frames, in a time zone that is UTC.
class SteppedClock : public Clock {
 public:
  static constexpr int kFramesPerSecond = 45;
  static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

  explicit SteppedClock(Ticks start) : start(start) {}

  Ticks UtcNow() const override { return start + Elapsed(); }
  Ticks LocalOffset() const override { return 0; }

  void Step() { ++frames; }
  // Sets the calendar forward or back, as a player might; no frame time passes.
  void Shift(Ticks span) { start += span; }
  // The time of all frames so far.
  Ticks Elapsed() const { return frames * kTicksPerSecond / kFramesPerSecond; }

 private:
  Ticks start;
  int64_t frames = 0;
};

}  // namespace ilyra
