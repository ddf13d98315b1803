#include "game/home/top/speech_pick.h"

#include <gtest/gtest.h>

namespace ilyra {
namespace {

TEST(SpeechPick, TheRolledLineIsSaidUnlessItWasSaidLastTime) {
  const struct {
    std::vector<int> weights;
    int roll, spokenLast, line, spoken;
  } cases[] = {
      {{1, 2, 1}, 1, -1, 0, 0},  // the first line's share
      {{1, 2, 1}, 3, -1, 1, 1},  // the second line's share
      {{1, 2, 1}, 2, 1, 2, 2},   // said last time: the next one
      {{1, 1}, 2, 1, 0, 1},      // the last, said last time: the first, and the memory stays
      {{3}, 2, 0, 0, 0},         // one line is always said
  };
  for (const auto& c : cases) {
    const SpeechPick pick = PickSpeech(c.weights, c.roll, c.spokenLast);
    EXPECT_EQ(pick.line, c.line) << "roll " << c.roll;
    EXPECT_EQ(pick.spoken, c.spoken) << "roll " << c.roll;
  }
}

}  // namespace
}  // namespace ilyra
