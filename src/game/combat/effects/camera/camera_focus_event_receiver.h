#pragma once

#include "engine/animation/animator.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Passes the bus's focus events on to the animator of the battle's view.
class CameraFocusEventReceiver : public Component {
  ILYRA_COMPONENT(CameraFocusEventReceiver, Component);

 private:
  void Start() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnFocusNone() { animatorBattleCanvas->SetTrigger("focus_none"); }
  void OnFocusIn() { animatorBattleCanvas->SetTrigger("focus_in"); }
  void OnFocusOut() { animatorBattleCanvas->SetTrigger("focus_out"); }

  Ref<Animator> animatorBattleCanvas;
  EventSubscriptions subscriptions;
};

}  // namespace ilyra
