// Every mob that leaves the field goes through one routine: it waits for running attacks, pays the kill, waits for
// the death clip, counts the kill, and then spawns the next mob or, when the area is complete, lets the area's kind
// decide what follows. It is started only through `BattleScene::TryStartShowMobDie` and clears `isShowMobDie` on
// every way out.
#pragma once

#include "engine/routine/routine.h"
#include "game/battle/battle_state.h"

namespace ilyra {

class BattleScene;

class KillSequence : public Tracked {
 public:
  static constexpr float kAttackWait = 10;
  static constexpr float kMobDieWait = 15;
  static constexpr float kSkillEndWait = 10;
  static constexpr int kLevelUpTutorialSp = 8;

  explicit KillSequence(BattleScene& scene) : scene(scene) {}

  Routine State_ShowMobDie(BattleMobDieType dieType);

 private:
  // Waits while the flag holds, for at most `kAttackWait` seconds; then logs the error.
  Routine WaitWhile(const bool* flag, const char* error);
  Routine NextMob(BattleMobDieType dieType, AreaCategory areaCategory);
  Routine AreaComplete(BattleMobDieType dieType, AreaCategory areaCategory);

  BattleScene& scene;
};

}  // namespace ilyra
