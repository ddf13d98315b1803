#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Rolls the credits up the screen, and closes when they have arrived.
class EdStaffRollUI : public IlyraUIBase {
  ILYRA_COMPONENT(EdStaffRollUI, IlyraUIBase);

 public:
  void Setup();

  float RollingTime = 20;

 private:
  Ref<Object> rect;
  float RollingPos = 2200;
};

}  // namespace ilyra
