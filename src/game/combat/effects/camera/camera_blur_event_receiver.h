#pragma once

#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Blurs and clears a camera's picture when the bus asks for it.
class CameraBlurEventReceiver : public Component {
  ILYRA_COMPONENT(CameraBlurEventReceiver, Component);

 private:
  void Start() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnBattleCameraBlur(bool enable);
  Routine ChangeBlurTo(float size);

  Ref<Camera> camera;
  float blurSize = 0;
  RoutineHandle change;
  EventSubscriptions subscriptions;
};

}  // namespace ilyra
