#pragma once

#include <string>
#include <vector>

#include "game/framework/scenes/scene_manager.h"

namespace ilyra {

// Warms up the battle's objects and loads the tables behind the loading bar, then goes to the battle or home.
class BootupScene : public Component {
  ILYRA_COMPONENT(BootupScene, Component);

 private:
  void Start() override { StartRoutine(Boot()); }
  Routine Boot();
  Routine StartPreloadResource();
  void ChangeBattleOrHomeScene();

  std::vector<std::string> listPreloadBattlePath;
};

}  // namespace ilyra
