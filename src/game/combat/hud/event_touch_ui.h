#pragma once

#include <string>

#include "engine/ui/button.h"

namespace ilyra {

// The prompt that asks for a touch before a story scene. Its clip says from when a touch counts, so that a player who
// is still tapping at the last mob doesn't skip it.
class EventTouchUI final : public Component {
  ILYRA_COMPONENT(EventTouchUI, Component);

 public:
  void OnAnimEnableTouch() { EnableTouch(true); }
  void OnAnimDisableTouch() { EnableTouch(false); }
  void OnAnimPlaySound(const std::string& soundName);

 private:
  void EnableTouch(bool enable);

  Ref<Object> imageTouch;
  Ref<Button> btn;
};

}  // namespace ilyra
