// The arithmetic behind the battle's gauges and buttons.
#pragma once

#include <string>

#include "engine/core/color.h"

namespace ilyra {

// How full a bar is; 0 when there is nothing to fill.
float FillRatio(int value, int maximum);

// A boss's HP as a stack of equal bars.
struct BarStack {
  // There is always at least one bar of at least 1 HP.
  static BarStack Of(int currentHp, int hp, int barCount);

  int wholeBars = 0;  // Under the current one.
  float currentFill = 0;
};

inline constexpr Color COLOR_LEVELGAP_4{1, 0.698f, 0.698f, 1};
inline constexpr Color COLOR_LEVELGAP_8{1, 0.498f, 0.498f, 1};

// A mob's name turns red as its level gets ahead of the heroine's.
Color MobNameColor(int levelGap);

// Whole seconds, and tenths during the last one.
std::string CooldownText(float secondsLeft);

}  // namespace ilyra
