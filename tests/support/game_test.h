#pragma once

#include "game/startup/game.h"
#include "play/bare_game.h"
#include "support/headless_test.h"

namespace ilyra {

// The whole game. It isn't running at first, so that a test can lay out content with `AddFile`, and a save or settings
// through `headless.common`, before it calls `Start`.
class GameTest : public HeadlessTest {
 protected:
  explicit GameTest(HeadlessOptions options = {}) : HeadlessTest(std::move(options)) {}

  // Launches the game and runs no frame yet. One that is running quits first, which makes it a restart.
  void Start(uint64_t seed = kSeed) { Attach(game.emplace(headless.host(), seed).engine()); }
  // The same with an empty scene, run until the texts and the start-up tables are loaded.
  void StartWithoutScene(uint64_t seed = kSeed) {
    Attach(game.emplace(headless.host(), seed, "").engine());
    play::LoadTextsAndTables(player());
  }

  std::optional<Game> game;
};

}  // namespace ilyra
