#include "game/online/settings/settings_toggle_slider.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(SettingsToggleSlider) {
  FIELD(slider);
  OPTIONAL_FIELD(faceOn);
  OPTIONAL_FIELD(faceOff);
  FIELD(onSliderToggle);
  HANDLER(OnClickToggleSilder);
}

void SettingsToggleSlider::Setup(bool enable) {
  toggleEnable = enable;
  Tween::Cancel(slider->object());
  slider->SetValueWithoutNotify(enable ? MAX_VALUE : MIN_VALUE);
  ShowFace();
}

// The listeners hear of the change before the knob moves. A second tap during the slide turns it back from where it is.
void SettingsToggleSlider::ToggleSlider(bool enable) {
  toggleEnable = enable;
  onSliderToggle.Invoke(enable);
  ShowFace();
  Tween::Cancel(slider->object());
  const auto setValue = [this](float value) { slider->SetValueWithoutNotify(value); };
  Tween::Value(slider->object(), slider->GetValue(), enable ? MAX_VALUE : MIN_VALUE, TWEEN_TIME, {this, setValue});
}

void SettingsToggleSlider::ShowFace() {
  if (faceOn) faceOn->SetActive(toggleEnable);
  if (faceOff) faceOff->SetActive(!toggleEnable);
}

}  // namespace ilyra
