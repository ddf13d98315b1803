#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace ilyra {

// Passed through after a change of language, to build the tables that hold texts again.
class SwitchScene : public Component {
  ILYRA_COMPONENT(SwitchScene, Component);

 private:
  void Start() override { StartRoutine(StartReloadl10nTable()); }
  Routine StartReloadl10nTable();
};

}  // namespace ilyra
