// The whole game without a scene, with its texts and start-up tables loaded, for targets whose input is handed to game
// code. It is made on first use and lives as long as the process. `ILYRA_FUZZ_LOG=1` prints the log.
#pragma once

#include "engine/core/log.h"
#include "game/startup/game.h"
#include "play/player.h"

namespace ilyra::fuzz {

class FuzzGame {
 public:
  static FuzzGame& Get();

  void RunFrames(int count) { player.RunFrames(count); }
  // Lays a file over the content, in place of the one that was laid there before.
  void SetFile(std::string name, std::string_view bytes);

 private:
  FuzzGame();

  LogListener log;
  HeadlessHost headless;
  Game game;
  play::Player player;
};

}  // namespace ilyra::fuzz
