#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace ilyra {

// Sinks and darkens while it is held and turns grey while its own `interactable` is off, with all that is below it.
// `looksDisabled` greys it the same way while it still takes presses, for a button whose press tells why it can't act.
class Button : public Control {
  ILYRA_COMPONENT(Button, Control);

 public:
  void Affect(Appearance& appearance) const override;
  std::vector<std::string> HandlerNames() const override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp() override;
  void OnClick() override { onClick.Invoke(); }

  Action<> onClick;
  // Every press is followed by a release, also when the button is hidden or the game paused meanwhile.
  Action<> onPress;
  Action<> onRelease;
  bool showsPressed = true;
  bool showsDisabled = true;
  bool looksDisabled = false;

 protected:
  void OnDisable() override { OnPointerUp(); }

 private:
  bool isHeld = false;
};

}  // namespace ilyra
