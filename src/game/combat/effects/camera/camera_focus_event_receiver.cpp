/*
 * Subscribes to the three focus events, each of which sets one trigger on the animator, and drops
 * them when the component is disabled.
 */
#include "game/combat/effects/camera/camera_focus_event_receiver.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(CameraFocusEventReceiver) { FIELD(animatorBattleCanvas); }

void CameraFocusEventReceiver::Start() {
  subscriptions.Add(EventID::BattleCameraFocusNone, this, &Self::OnFocusNone);
  subscriptions.Add(EventID::BattleCameraFocusIn, this, &Self::OnFocusIn);
  subscriptions.Add(EventID::BattleCameraFocusOut, this, &Self::OnFocusOut);
}

}  // namespace ilyra
