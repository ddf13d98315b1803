#pragma once

#include "engine/routine/routine.h"
#include "game/combat/mobs/battle_mob_data.h"

namespace ilyra {

// Runs off with its loot unless it is killed in time. The time runs on while the battle is paused.
class BattleBoss_05 final : public BattleMobData {
  ILYRA_COMPONENT(BattleBoss_05, BattleMobData);

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  Routine CountDown();

  float fleeTime = 20;
  float fleeCountdownTime = 0;
  bool isFlee = false;
};

}  // namespace ilyra
