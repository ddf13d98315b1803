/*
 * Works out how fast a held button spends SP and how full the bar looks; nothing is remembered
 * between calls.
 */
#include "game/home/character/level_up_rules.h"

#include <algorithm>
#include <cmath>

namespace ilyra {
namespace {

constexpr float kTickSeconds = 0.1f;

}  // namespace

int GetAddExpSpRule(const HoldSettings& settings, float pressTime, int lvupsp) {
  float fillTime = settings.Up_OrginalTime;
  if (pressTime > settings.Up_PressStartCutTime) {
    const int stretches = static_cast<int>(pressTime / settings.Up_PressStartCutTime);
    fillTime = std::max(settings.Up_OrginalTime - static_cast<float>(stretches) * settings.Up_PressSpdCut,
                        settings.Up_TimeLimit);
  }
  // With the default settings, lvupsp 300 and 7 s held, two stretches cut 3 s to 2 s, and 300 / 2
  // * 0.1 makes 15.
  const int amount = static_cast<int>(std::floor(static_cast<float>(lvupsp) / fillTime * kTickSeconds + 0.5f));
  return std::max(amount, 1);
}

float ExpFill(int exp, int lvupsp) {
  if (lvupsp <= 0) return 1;
  return static_cast<float>(exp) / static_cast<float>(lvupsp);
}

}  // namespace ilyra
