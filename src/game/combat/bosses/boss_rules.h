// The arithmetic that bosses share.
#pragma once

#include <initializer_list>

namespace ilyra {

// That share of an amount, truncated.
int ShareOf(int amount, float share);

// How many of the rising thresholds the HP is still above, plus one; 0 for the dead. Every boss's `Boss_HP_State`
// is numbered that way.
int HpBandIndex(int currentHp, std::initializer_list<float> thresholds);

template <class Band>
Band HpBand(int currentHp, std::initializer_list<float> thresholds) {
  return static_cast<Band>(HpBandIndex(currentHp, thresholds));
}

// Sends a blow of `atk` times `factor`, give or take a tenth, at the heroine.
void StrikeHeroine(int atk, float factor = 1);

}  // namespace ilyra
