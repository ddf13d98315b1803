/*
 * Holds a value between 0 and `maxValue`, set from the pointer's place along the track and shown
 * as a fraction by fill and handle.
 */
#include "engine/ui/slider.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Slider) {
  FIELD(value);
  FIELD(maxValue);
  OPTIONAL_FIELD(fill);
  OPTIONAL_FIELD(handle);
  FIELD(onValueChanged);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compared after clamping, so a drag on past either end raises nothing more.
  if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) { value = std::max(0.0f, std::min(newValue, maxValue)); }

void Slider::OnDrag(Vec2 point, Vec2) {
  const Rect track = object().rect();
  SetValue(Lerp(0.0f, maxValue, (point.x - track.min.x) / track.size().x));
}

void Slider::Arrange() {
  // A `maxValue` of 0 shows as empty instead of dividing by zero.
  const float fraction = maxValue > 0 ? Clamp01(value / maxValue) : 0;
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace ilyra
