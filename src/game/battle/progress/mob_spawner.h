// One mob at a time: chosen by weight from the area's group at a random level, made hidden, shown, and only then open
// to attack. Each area counts its kills towards its wave count.
#pragma once

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;
struct AreaData;

// How far the area is: kills over wave count, 0 for an area that asks for none.
float QuestProgress(int currentWaveCount, int wave);

class MobSpawner : public Tracked {
 public:
  static constexpr float kMobShowWait = 10;

  explicit MobSpawner(BattleScene& scene) : scene(scene) {}

  // Resets the current area's kill counter; it starts full when the boss-jump flag is set outside realms.
  void GetQuestCompleteList();
  // Counts one kill; true when the area's kills are complete.
  bool UpdateQuestCompleteState();
  float GetQuestCompleteProgress() const;

  // Started only through `BattleScene::TryStartShowNextPhaseMob`.
  Routine State_ShowNextPhaseMob(bool showDialog);
  // False when no mob could be made: the area, its group, the mob or its stats is missing, or its model is.
  Task<bool> LoadRandomMobResource();
  void DestroyCurrentBattleMob();

 private:
  BattleScene& scene;
};

}  // namespace ilyra
