#pragma once

#include "engine/render/image.h"
#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace ilyra {

// Picks a value along its object's width. A gauge is a slider that isn't interactable; it lets taps through.
class Slider : public Control {
  ILYRA_COMPONENT(Slider, Control);

 public:
  float GetValue() const { return value; }
  // Clamps the value and, if that changes it, raises `onValueChanged`.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  bool TakesTaps() const override { return interactable; }
  std::vector<std::string> HandlerNames() const override { return onValueChanged.HandlerNames(); }
  void OnPointerDown(Vec2 point) override { OnDrag(point, {}); }
  bool WantsDrag(Vec2) const override { return true; }
  void OnDrag(Vec2 point, Vec2 movement) override;

  float maxValue = 1;
  Ref<Image> fill;
  // Its anchor is moved across its parent.
  Ref<Object> handle;
  Action<float> onValueChanged;

 private:
  void Arrange() override;

  float value = 0;
};

}  // namespace ilyra
