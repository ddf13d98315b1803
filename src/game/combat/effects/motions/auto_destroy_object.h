#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace ilyra {

// Deactivates or destroys its object some time after each activation.
class AutoDestroyObject : public Component {
  ILYRA_COMPONENT(AutoDestroyObject, Component);

 public:
  bool onlyDisable = true;
  float delayTime = 0;

 private:
  void OnEnable() override;

  RoutineHandle countdown;
};

}  // namespace ilyra
