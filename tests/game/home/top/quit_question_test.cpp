#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "support/game_test.h"

namespace ilyra {
namespace {

class QuitQuestion : public GameTest {
 protected:
  void SetUp() override {
    std::ifstream file("tests/play/home/home.sav");
    std::stringstream save;
    save << file.rdbuf();
    headless.common.files.Replace("game.sav", save.str());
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

}  // namespace
}  // namespace ilyra
