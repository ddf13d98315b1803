#include "platform/desktop/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/common/file_operations.h"
#include "platform/common/locations.h"
#include "platform/desktop/boss_fight.h"
#include "platform/desktop/vorbis.h"

namespace ilyra {
namespace {

float Decibels(double level) { return static_cast<float>(20 * std::log10(level)); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Rms(const Samples& samples) {
  double power = 0;
  for (const float sample : samples) power += double{sample} * sample;
  return static_cast<float>(std::sqrt(power / static_cast<double>(samples.size())));
}

Samples Decoded(const std::string& name) {
  return DecodeVorbis(ReadFile(GameContentFolder() / name).value(), 60).value();
}

// The boss fight mixed as the device mixes it, without rounding or clipping on the way.
Samples MixedFight(float musicVolume, float effectVolume) {
  Samples mix = Decoded(kBossTune);
  mix.resize(static_cast<size_t>((kBossFightSeconds + 2) * kMixRate) * kMixChannels);
  for (float& sample : mix) sample *= musicVolume;
  for (const FightCue& cue : BossFight()) {
    const Samples effect = Decoded(cue.effect);
    const auto start = static_cast<size_t>(cue.seconds * kMixRate) * kMixChannels;
    for (size_t i = 0; i < effect.size() && start + i < mix.size(); ++i) mix[start + i] += effect[i] * effectVolume;
  }
  return mix;
}

Samples Limited(Samples samples) {
  Limiter limiter(kMixChannels, kMixRate);
  limiter.Process(samples.data(), samples.size() / kMixChannels);
  return samples;
}

TEST(Limiter, LeavesAMixBelowItsKneeAsItIsOnlyLater) {
  const Samples tune = Decoded(kBossTune);
  ASSERT_LT(Decibels(Peak(tune)), Limiter::kKneeStart);
  const Samples limited = Limited(tune);
  const size_t delay = Limiter(kMixChannels, kMixRate).Delay() * kMixChannels;
  for (size_t i = 0; i + delay < tune.size(); ++i) ASSERT_EQ(limited[i + delay], tune[i]) << i;
}

// The ordinary mix keeps its loudness, and the fight at full volume, which would be clipped on its own, is brought
// below the ceiling.
TEST(Limiter, KeepsTheLoudnessOfTheDefaultMixAndBringsTheFullOneBelowTheCeiling) {
  const Samples defaults = MixedFight(1, 0.5f);
  EXPECT_NEAR(Decibels(Rms(Limited(defaults))), Decibels(Rms(defaults)), 0.25);

  const Samples full = MixedFight(1, 1);
  ASSERT_GT(Peak(full), 1.5f);
  const Samples limited = Limited(full);
  EXPECT_LE(Decibels(Peak(limited)), Limiter::kCeiling + 0.001f);
  EXPECT_GT(Decibels(Rms(limited)), Decibels(Rms(full)) - 3);
}

// A tone that jumps far past full scale and back: the gain glides down and up without a step that would click, and is
// soon back where it was.
TEST(Limiter, FollowsABurstWithoutAStepAndLetsGoSoonAfter) {
  constexpr float kTone = 440, kQuiet = 0.5f, kLoud = 4;
  constexpr double kBurstFrom = 0.5, kBurstTo = 0.8, kEnd = 2;
  Samples tone;
  for (int frame = 0; frame < kEnd * kMixRate; ++frame) {
    const double seconds = static_cast<double>(frame) / kMixRate;
    const float level = seconds >= kBurstFrom && seconds < kBurstTo ? kLoud : kQuiet;
    tone.insert(tone.end(), kMixChannels, level * std::sin(2 * std::numbers::pi_v<float> * kTone * seconds));
  }
  const Samples limited = Limited(tone);
  const int delay = Limiter(kMixChannels, kMixRate).Delay();

  // Per frame.
  float lastGain = 1, largestStep = 0;
  size_t lastGainFrame = 0;
  for (size_t frame = 0; frame + delay < tone.size() / kMixChannels; ++frame) {
    const float in = tone[frame * kMixChannels];
    // The gain is read where the tone is far enough from zero for the ratio to be exact.
    if (std::abs(in) < 0.1f) continue;
    const float gain = limited[(frame + delay) * kMixChannels] / in;
    largestStep = std::max(largestStep, std::abs(gain - lastGain) / static_cast<float>(frame - lastGainFrame));
    lastGain = gain;
    lastGainFrame = frame;
    if (frame < (kBurstFrom - Limiter::kLookaheadSeconds) * kMixRate) ASSERT_EQ(gain, 1) << frame;
  }
  EXPECT_LE(Decibels(Peak(limited)), Limiter::kCeiling + 0.001f);
  EXPECT_LT(largestStep, 0.01f);
  EXPECT_GT(lastGain, 0.99f);
}

}  // namespace
}  // namespace ilyra
