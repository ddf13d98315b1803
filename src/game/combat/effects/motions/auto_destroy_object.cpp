/*
 * Starts a delay on activation, then destroys the object or, with onlyDisable, deactivates it;
 * reactivation restarts the latter countdown.
 */
#include "game/combat/effects/motions/auto_destroy_object.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(AutoDestroyObject) {
  FIELD(onlyDisable);
  FIELD(delayTime);
}

void AutoDestroyObject::OnEnable() {
  if (!onlyDisable) return object().Destroy(delayTime);
  countdown.Kill();
  countdown = CallAfter(delayTime, {this, [this] { object().SetActive(false); }});
}

}  // namespace ilyra
