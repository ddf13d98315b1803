// The story before an area's first mob and after its last kill, each shown once. A touch prompt comes first, once no
// screen and no tutorial is open, so that a player still tapping at the field doesn't skip it.
#pragma once

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;

class BattleDialogs : public Tracked {
 public:
  explicit BattleDialogs(BattleScene& scene) : scene(scene) {}

  Routine State_ShowDialog(bool beforeOrAfterDialog, bool isOPMode);
  void OnClickEventTouch();

 private:
  void OnDialogFinish(const std::string& /*dialogCategory*/) { isShowDialog = false; }

  BattleScene& scene;
  bool isShowDialog = false;
};

}  // namespace ilyra
