/*
 * Checks the hold-to-level amount and the experience bar's fill with plain values, without
 * starting the game.
 */
#include "game/home/character/level_up_rules.h"

#include <gtest/gtest.h>

namespace ilyra {
namespace {

TEST(LevelUpRules, AHeldButtonFillsALevelFasterTheLongerItIsHeld) {
  const HoldSettings defaults;
  // At 3.0 s the first amount still holds and 3.1 s gives the next; a need of 0 still yields 1.
  const struct {
    float pressTime;
    int lvupsp, amount;
  } cases[] = {{0.1f, 300, 10},  {3.0f, 300, 10},  {3.1f, 300, 12}, {6.1f, 300, 15}, {9.1f, 300, 20},
               {12.0f, 300, 30}, {40.0f, 300, 30}, {0.1f, 5, 1},    {0.1f, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetAddExpSpRule(defaults, c.pressTime, c.lvupsp), c.amount) << c.pressTime << " s of " << c.lvupsp;
  }
}

TEST(LevelUpRules, TheLastLevelShowsAFullBar) {
  EXPECT_FLOAT_EQ(ExpFill(0, 0), 1);
  EXPECT_FLOAT_EQ(ExpFill(150, 300), 0.5f);
}

}  // namespace
}  // namespace ilyra
