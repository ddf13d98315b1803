#pragma once

#include "engine/scene/component.h"

namespace ilyra {

// The director of the battle.
class BattleScene : public Component {
  ILYRA_COMPONENT(BattleScene, Component);

 public:
  // While either holds, the player may not leave the battle.
  bool IsShowMobDie() const { return false; }
  bool IsPlayerDie() const { return false; }
};

}  // namespace ilyra
