#include "platform/desktop/limiter.h"

#include <algorithm>
#include <cmath>

namespace ilyra {
namespace {

float Decibels(float level) { return 20 * std::log10(level); }
float Level(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace

Limiter::Limiter(int channels, int rate)
    : channels(channels),
      lookahead(std::max(2, static_cast<int>(std::lround(kLookaheadSeconds * rate)))),
      release(1 - std::exp(-1 / (kReleaseSeconds * rate))),
      delayed(static_cast<size_t>(Delay() * channels)),
      needed(lookahead, 1),
      released(lookahead, 1),
      releasedSum(lookahead) {}

// A knee of infinite ratio: below it nothing changes, above it the output stays at the ceiling, and in between the
// reduction grows with the square of the excess, so that the gain has no corner.
float Limiter::GainFor(float level) {
  static const float kneeStartLevel = Level(kKneeStart);
  if (level <= kneeStartLevel) return 1;
  const float decibels = Decibels(level), excess = decibels - kKneeStart;
  const float reduction = excess < kKneeWidth ? -excess * excess / (2 * kKneeWidth) : kCeiling - decibels;
  return Level(reduction);
}

// A frame that goes in now comes out a lookahead later, when the gain is the mean of the released gains of the frames
// from this one to that one. Each of those is at most the lowest gain needed over the lookahead before it, which takes
// in this frame's, so the frame comes out no louder than the ceiling.
void Limiter::Process(float* samples, size_t frameCount) {
  for (size_t frame = 0; frame < frameCount; ++frame) {
    float* const sample = samples + frame * channels;
    float level = 0;
    for (int channel = 0; channel < channels; ++channel) level = std::max(level, std::abs(sample[channel]));

    needed[nextGain] = GainFor(level);
    const double lowest = std::ranges::min(needed);
    lastReleased = lowest < lastReleased ? lowest : lastReleased + (lowest - lastReleased) * release;
    const auto kept = static_cast<float>(lastReleased);
    releasedSum += kept - released[nextGain];
    released[nextGain] = kept;
    nextGain = (nextGain + 1) % lookahead;
    const auto gain = static_cast<float>(releasedSum / lookahead);

    float* const out = delayed.data() + nextDelayed * channels;
    for (int channel = 0; channel < channels; ++channel) std::swap(sample[channel], out[channel]);
    for (int channel = 0; channel < channels; ++channel) sample[channel] *= gain;
    nextDelayed = (nextDelayed + 1) % Delay();
  }
}

}  // namespace ilyra
