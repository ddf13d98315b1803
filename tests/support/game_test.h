#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "game/startup/game.h"
#include "platform/common/file_operations.h"
#include "play/bare_game.h"
#include "support/headless_test.h"

namespace ilyra {

// The whole game. It isn't running at first, so that a test can lay out content with `AddFile`, and a save or settings
// through `headless.common`, before it calls `Start`.
class GameTest : public HeadlessTest {
 protected:
  explicit GameTest(HeadlessOptions options = {}) : HeadlessTest(std::move(options)) {}

  // Lays a save file of the repository (a path from its top) in the data folder, for the next `Start` to find.
  void UseSave(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) ADD_FAILURE() << "No save at " << path;
    headless.common.files.Replace("game.sav", text.value_or(""));
  }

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
