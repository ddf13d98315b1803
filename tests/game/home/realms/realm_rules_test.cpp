/*
 * Checks two display rules of the realm windows, the size of a reward's info box and the frame of
 * a god realm, on tables of values.
 */
#include <gtest/gtest.h>

#include "game/home/realms/field_of_god_ui.h"
#include "game/home/realms/realm_item_icon.h"

namespace ilyra {
namespace {

TEST(RealmRules, ARewardsInfoGrowsByALineFor410UnitsOfText) {
  // The advance is divided by 410 and rounded, so 205 already makes one line; each adds 46 to a
  // height of 90.
  const struct {
    float advance;
    int lines;
    float height;
  } cases[] = {{0, 0, 90}, {204, 0, 90}, {205, 1, 136}, {1000, 2, 182}};
  for (const auto& c : cases) {
    EXPECT_EQ(RewardInfoLines(c.advance), c.lines) << c.advance;
    EXPECT_EQ(RewardInfoSize(c.lines), Vec2(446, c.height)) << c.advance;
  }
}

TEST(RealmRules, AnOpenGodRealmWearsTheFrameOfItsDifficulty) {
  using enum GodRealmDifficulty;
  const struct {
    GodRealmDifficulty difficulty;
    int frame;
  } cases[] = {{easy, 0}, {normal, 0}, {hard, 1}, {nightmare, 2}, {fairyqueen, 2}, {god03, 0}};
  for (const auto& c : cases) EXPECT_EQ(FrameOfDifficulty(c.difficulty), c.frame) << EnumName(c.difficulty);
}

}  // namespace
}  // namespace ilyra
