#pragma once

#include "engine/scene/engine.h"

namespace ilyra {

// Every component class that the game's content may name.
ComponentRegistry GameComponents();

// The whole game on a host. The platform runs its frames through `engine()`.
class Game {
 public:
  static constexpr std::string_view kFirstScene = "Logo";

  // With an empty scene name nothing is loaded, which is for tools and tests that show single objects.
  Game(Host& host, uint64_t seed, std::string_view firstScene = kFirstScene);

  Engine& engine() { return runningEngine; }

 private:
  Engine runningEngine;
};

}  // namespace ilyra
