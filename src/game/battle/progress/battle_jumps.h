// Two ways out of the order of areas: the jump past the remaining kills to the boss, and the challenge of a realm that
// the realm finder has found.
#pragma once

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;

class BattleJumps : public Tracked {
 public:
  static constexpr const char* UI_REALM_CHALLENGE_RETRY = "UI_REALM_CHALLENGE_RETRY";

  explicit BattleJumps(BattleScene& scene) : scene(scene) {}

  void OnBattleJumpToBossArea();
  void OnBattleJumpToRealmArea();
  Routine State_GoRealmArea();

  // For developers: the debug area, a spawn without the run-in, and the run-out alone.
  Routine State_DebugGotoNextAreaPos();
  Routine State_DebugGotoStartPos();
  Routine State_ShowReward();

 private:
  BattleScene& scene;
};

}  // namespace ilyra
