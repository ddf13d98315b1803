#pragma once

#include <cstdint>

#include "engine/core/current.h"

namespace ilyra {

// Frame time. All of it is summed from the steps that the platform gives, so a run with a fixed step repeats exactly.
class Time : public Current<Time> {
 public:
  // Scaled by the time scale.
  static float deltaTime() { return current().delta; }
  static float smoothDeltaTime() { return current().smoothDelta; }
  static double time() { return current().scaledTotal; }

  static float unscaledDeltaTime() { return current().unscaledDelta; }
  static double realtime() { return current().unscaledTotal; }
  static int64_t frameCount() { return current().frame; }

  static float timeScale() { return current().scale; }
  // Takes effect with the next frame.
  static void SetTimeScale(float scale) { current().scale = scale > 0 ? scale : 0; }

  void Advance(float seconds) {
    constexpr float kSmoothing = 0.2f;
    unscaledDelta = seconds;
    delta = seconds * scale;
    smoothDelta = frame == 0 ? delta : smoothDelta + (delta - smoothDelta) * kSmoothing;
    unscaledTotal += unscaledDelta;
    scaledTotal += delta;
    ++frame;
  }

 private:
  float scale = 1;
  float delta = 0;
  float smoothDelta = 0;
  float unscaledDelta = 0;
  double scaledTotal = 0;
  double unscaledTotal = 0;
  int64_t frame = 0;
};

}  // namespace ilyra
