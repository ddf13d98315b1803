/*
 * Turns raw battle numbers into fill ratios, bar stacks, name colours and cooldown labels, with
 * guards against dividing by zero.
 */
#include "game/combat/hud/gauge_math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"

namespace ilyra {

float FillRatio(int value, int maximum) {
  return maximum > 0 ? static_cast<float>(std::max(0, value)) / static_cast<float>(maximum) : 0;
}

BarStack BarStack::Of(int currentHp, int hp, int barCount) {
  // With 1000 HP in 4 bars, each holds 250, so 600 left gives 2 whole bars and a fill of 0.4.
  const int perBar = std::max(1, hp / std::max(1, barCount));
  const int left = std::max(0, currentHp);
  return {left / perBar, FillRatio(left % perBar, perBar)};
}

Color MobNameColor(int levelGap) {
  return levelGap >= 8 ? COLOR_LEVELGAP_8 : levelGap >= 4 ? COLOR_LEVELGAP_4 : palette::kWhite;
}

std::string CooldownText(float secondsLeft) {
  if (secondsLeft >= 1) return std::to_string(Saturate<int>(secondsLeft + 0.5f));
  // 0.96 rounds to 10 tenths and shows as 1, without a decimal.
  if (secondsLeft >= 0.1f) return fmt::format("{:g}", std::nearbyint(secondsLeft * 10) / 10);
  return "0.0";
}

}  // namespace ilyra
