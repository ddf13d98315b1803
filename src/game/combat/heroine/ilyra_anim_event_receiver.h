#pragma once

#include "game/combat/clip_event_relay.h"

namespace ilyra {

// Tells the battle where the heroine's skill clips hit and end.
class IlyraAnimEventReceiver : public ClipEventRelay {
  ILYRA_COMPONENT(IlyraAnimEventReceiver, ClipEventRelay);

 public:
  void OnAnimSkillMultiple(float factor);
  void OnAnimSkillCheckMobDie();
  void OnAnimSkillEnd();
  void OnAnimPlayImageFadeInOutEffect();
  void OnAnimSkillCutin();
};

}  // namespace ilyra
