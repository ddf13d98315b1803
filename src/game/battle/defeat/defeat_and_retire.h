// What happens when a boss hurts the heroine: her dodge, her defeat and its screen, the two continues, the two retires
// with the step back to the area before the boss, and a boss that flees.
#pragma once

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;

class DefeatAndRetire : public Tracked {
 public:
  static constexpr const char* PATH_RETIRE_UI = "UI/ui_retire";
  static constexpr const char* PARTICLE_REVIVE = "fx_revive";

  explicit DefeatAndRetire(BattleScene& scene) : scene(scene) {}

  void OnBattleBossAtk(float damage);
  void OnBattleRetireBoss();
  void OnBattleContinueBoss();
  void OnAfterSeeAdsBattleContinue() { OnBattleContinueBoss(); }
  void OnClickMenuUiRetireBoss();
  void OnBattleMobFlee();

  Routine State_ShowPlayerDieUI();
  Routine State_GotoPrevAreaPos();

 private:
  // Leaves a boss area of the last two maps for the one before it, at once and behind the loading screen.
  void RetireFromFinale();
  // Tells the HUD and the bosses that this fight is over for now.
  void LeaveBossFight();

  BattleScene& scene;
};

}  // namespace ilyra
