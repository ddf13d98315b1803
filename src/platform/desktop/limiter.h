#pragma once

#include <cstddef>
#include <vector>

namespace ilyra {

// Keeps the finished mix below full scale, however many sounds pile up in it, so that the device never clips it. It
// looks a little ahead: every frame comes out about `kLookaheadSeconds` after it went in, and by then the gain has
// glided down far enough for its loudest sample. It then rises back, closing the gap by two thirds every
// `kReleaseSeconds`, slowly enough not to be heard as pumping. Frames that stay below `kKneeStart` of full scale are
// left as they are, so an ordinary mix keeps its loudness; above it the gain eases in, and nothing comes out louder
// than `kCeiling`.
class Limiter {
 public:
  static constexpr double kLookaheadSeconds = 0.002;
  static constexpr double kReleaseSeconds = 0.15;
  // In decibels of full scale.
  static constexpr float kCeiling = -1;
  static constexpr float kKneeWidth = 4;
  static constexpr float kKneeStart = kCeiling - kKneeWidth / 2;

  Limiter(int channels, int rate);

  // Interleaved frames, full scale being 1, changed in place.
  void Process(float* samples, size_t frameCount);
  // How many frames late what comes out is.
  int Delay() const { return lookahead - 1; }

 private:
  // The gain that brings a frame whose loudest sample is `level` to where it may be heard.
  static float GainFor(float level);

  const int channels;
  // In frames.
  const int lookahead;
  // The share of the way back up that the gain goes in one frame.
  const double release;
  // The frames still to come out, in a ring.
  std::vector<float> delayed;
  size_t nextDelayed = 0;
  // Over the last lookahead's frames, in a ring: the gain that each frame needs, and the gain after the release.
  std::vector<float> needed;
  std::vector<float> released;
  size_t nextGain = 0;
  // Kept finer than a sample, or the gain would stop short of 1 on its way back up.
  double lastReleased = 1;
  // Of `released`, so that the gain glides down over the lookahead rather than in one step.
  double releasedSum;
};

}  // namespace ilyra
