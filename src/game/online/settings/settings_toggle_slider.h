#pragma once

#include "engine/scene/object.h"
#include "engine/ui/slider.h"

namespace ilyra {

// The on and off switch of a setting. A tap flips it at once and tells its listeners, then the knob slides over.
class SettingsToggleSlider : public Component {
  ILYRA_COMPONENT(SettingsToggleSlider, Component);

 public:
  static constexpr float MAX_VALUE = 1.0f;
  static constexpr float MIN_VALUE = 0.0f;
  static constexpr float TWEEN_TIME = 0.1f;

  // On exactly for 1, without the slide and without telling anyone.
  void Setup(int enable) { Setup(enable == 1); }
  void Setup(bool enable);
  void OnClickToggleSilder() { ToggleSlider(!toggleEnable); }
  void ToggleSlider(bool enable);
  bool IsOn() const { return toggleEnable; }

  Ref<Slider> slider;
  // The pictures of the two states; the one that fits is shown.
  Ref<Object> faceOn;
  Ref<Object> faceOff;
  Action<bool> onSliderToggle;

 private:
  void ShowFace();

  bool toggleEnable = false;
};

}  // namespace ilyra
