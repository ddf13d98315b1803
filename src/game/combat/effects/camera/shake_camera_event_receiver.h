#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "game/data/shake_camera_param.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Shakes its own object when the bus asks for it. Shakes may overlap.
class ShakeCameraEventReceiver : public Component {
  ILYRA_COMPONENT(ShakeCameraEventReceiver, Component);

 private:
  void Start() override;
  void OnShakeEvent(ShakeCameraParam strength);
  Routine Shake(Vec2 amplitude, float seconds);

  Vec2 originalPos{0, 0};
  EventSubscriptions subscriptions;
};

}  // namespace ilyra
