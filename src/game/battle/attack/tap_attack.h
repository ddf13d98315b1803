// The tap combo, and auto-tap while a finger rests on the field.
#pragma once

#include <optional>

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;

// The combo clip after `current`: never the same one twice, each of the other two as likely. `roll` is a random
// integer in [2, 4) for steps 1 and 2 and in [1, 3) for step 3.
int NextTapCombo(int current, int roll);

class TapAttack : public Tracked {
 public:
  static constexpr const char* KEY_LUNKPAW = "ilyra_settings_lunkpaw";

  explicit TapAttack(BattleScene& scene) : scene(scene) {}

  void OnClickTapAttack();
  void OnReleaseTapAttack();
  Routine StartAutoAttackMob();
  Routine State_TapAttackMob();
  void OnSettingsEnableLunkpaw(std::optional<bool> enabled, std::optional<bool> second);
  bool IsThreeCombo() const { return false; }

 private:
  BattleScene& scene;
};

}  // namespace ilyra
