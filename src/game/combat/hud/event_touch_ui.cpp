/*
 * Lets animation events switch the touch button and its image on or off together, and play sounds
 * by name.
 */
#include "game/combat/hud/event_touch_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(EventTouchUI) {
  FIELD(imageTouch);
  FIELD(btn);
  HANDLER(OnAnimEnableTouch);
  HANDLER(OnAnimDisableTouch);
  HANDLER(OnAnimPlaySound);
}

void EventTouchUI::OnAnimPlaySound(const std::string& soundName) { PlaySound(soundName); }

void EventTouchUI::EnableTouch(bool enable) {
  btn->interactable = enable;
  imageTouch->SetActive(enable);
}

}  // namespace ilyra
