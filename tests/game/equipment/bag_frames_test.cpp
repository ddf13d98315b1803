// A full bag is built a few cells a frame and scrolled, and no frame of the game's own work may outlast one frame of
// the 45 a second that the game runs at. The work is measured in the time that the game's thread itself spent, so
// that a busy machine doesn't count against it.
#include <gtest/gtest.h>

#include <ctime>
#include <iostream>

#include "engine/render/draw_list.h"
#include "engine/ui/scroll_view.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 45;

class FullBag : public GameTest {
 protected:
  static double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
  }
  // The game's work for one frame, with the flattening of the picture, in milliseconds.
  double TimedFrame() {
    const float seconds = headless.BeginFrame();
    const double start = ThreadMilliseconds();
    game->engine().Step(seconds);
    game->engine().Draw(list);
    return ThreadMilliseconds() - start;
  }
  DrawList list;
};

TEST_F(FullBag, TwoHundredWeaponsOpenAndScrollWithoutADroppedFrame) {
  UseSave("tests/play/equip/bag200.sav");
  Start();
  Play("until ready \"btn_menu_bag\" 30\ntap \"btn_menu_bag\"\nuntil ready \"ui_bag/header/btn_close\" 5");
  for (int i = 0; i < 10; ++i) TimedFrame();

  Play("tap \"tab_weapon\"");
  double slowest = 0;
  for (int i = 0; i < 60; ++i) slowest = std::max(slowest, TimedFrame());
  ScrollView& grid = Find<ScrollView>("grid");
  for (int i = 0; i <= 90; ++i) {
    grid.SetOffset({0, grid.MaxOffset().y * static_cast<float>(i) / 90});
    slowest = std::max(slowest, TimedFrame());
  }
  RecordProperty("slowest_frame_ms", std::to_string(slowest));
  std::cout << "The slowest frame of a full bag took " << slowest << " ms\n";
  EXPECT_LT(slowest, kFrameMilliseconds);
}

}  // namespace
}  // namespace ilyra
