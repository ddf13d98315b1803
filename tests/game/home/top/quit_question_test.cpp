#include <gtest/gtest.h>

#include <cerrno>

#include "support/game_test.h"

namespace ilyra {
namespace {

class QuitQuestion : public GameTest {
 protected:
  void SetUp() override {
    UseSave("tests/play/home/home.sav");
    Start();
    Play("until ready \"btn_main_quest\" 30\nwait 1");
  }
};

// The disk fills after the last save that worked: no save point has failed yet, but quitting would lose the record.
TEST_F(QuitQuestion, WarnsOfADiskThatFilledSinceTheLastSave) {
  log.Allow("Can't write");
  log.Allow("could not be written");
  headless.FailWrites(ENOSPC);
  Play("back\nuntil ready text \"Cancel\" 3\nexpect text \"Your latest progress isn't saved: the last save failed.\"");
  Play("tap text \"Cancel\"\nwait 1");
  headless.FailWrites(0);
  Play(
      "back\nuntil ready text \"Cancel\" 3\nexpect no text \"Your latest progress isn't saved: the last save "
      "failed.\"");
}

// Closing the window on a full disk would lose the latest progress: the player is asked, as by the back key, and may
// stay. Closing again while asked is the answer.
TEST_F(QuitQuestion, ClosingTheWindowAsksWhileTheRecordCantBeSavedAndASecondCloseQuits) {
  log.Allow("Can't write");
  log.Allow("could not be written");
  log.Allow("The window stays open");
  headless.FailWrites(ENOSPC);
  const std::string asked =
      "close\nuntil ready text \"Cancel\" 3\nexpect text \"Your latest progress isn't saved: the last save failed.\"";
  Play(asked);
  Play("tap text \"Cancel\"\nuntil no text \"Cancel\" 2");
  ASSERT_FALSE(player().HasQuit());
  Play(asked);
  Play("close");
  EXPECT_TRUE(player().HasQuit());
}

// Also after a failed save, once the disk has room again: the close saves, and that works.
TEST_F(QuitQuestion, ClosingTheWindowQuitsAtOnceWhenTheRecordIsSaved) {
  for (const bool hasFailedBefore : {false, true}) {
    SCOPED_TRACE(hasFailedBefore);
    log.Allow("Can't write");
    log.Allow("could not be written");
    if (hasFailedBefore) {
      headless.FailWrites(ENOSPC);
      Play("back\nuntil ready text \"Cancel\" 3\ntap text \"Cancel\"\nuntil no text \"Cancel\" 2");
      headless.FailWrites(0);
    }
    Play("close");
    EXPECT_TRUE(player().HasQuit());
    Start();
    Play("until ready \"btn_main_quest\" 30\nwait 1");
  }
}

}  // namespace
}  // namespace ilyra
