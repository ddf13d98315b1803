#pragma once

#include <cstdint>

#include "engine/core/current.h"

namespace ilyra {

// A seeded stream of numbers (SplitMix64) that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state(seed) {}

  uint64_t Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  // Never `max`, except that an empty range gives `min`.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }

  // May give either bound.
  float Range(float min, float max) {
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
  }

 private:
  uint64_t state;
};

// The running game's chance.
class Random : public Current<Random> {
 public:
  explicit Random(uint64_t seed) : rules(seed), decoration(~seed) {}

  static int Range(int min, int max) { return current().rules.Range(min, max); }
  static float Range(float min, float max) { return current().rules.Range(min, max); }
  // For particles and the like, so that changing an effect never changes a drop.
  static RandomStream& Decoration() { return current().decoration; }

 private:
  RandomStream rules;
  RandomStream decoration;
};

}  // namespace ilyra
