/*
 * Moves two sliders through tweens that share one key, the back bar's object, so each call can
 * stop what an earlier one started.
 */
#include "game/combat/hud/trailing_bar.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace ilyra {

// Every move is a tween of the back bar's object.
void DropBars(Slider& front, Slider& back, float ratio, float seconds) {
  Tween::Cancel(back.object());
  front.SetValue(ratio);
  // Starts from where the back bar is now, so a second loss in mid-trail carries on from there.
  Tween::Value(back.object(), back.GetValue(), ratio, seconds, {&back, &Slider::SetValue});
}

void RaiseBars(Slider& front, Slider& back, float from, float ratio, float seconds) {
  Tween::Cancel(back.object());
  // The callback refers to both bars, so they must outlive the tween.
  const auto setBoth = [&front, &back](float value) {
    front.SetValue(value);
    back.SetValue(value);
  };
  Tween::Value(back.object(), from, ratio, seconds, {&front, setBoth});
}

void ResetBars(Slider& front, Slider& back) {
  Tween::Cancel(back.object());
  front.SetValue(1);
  back.SetValue(1);
}

}  // namespace ilyra
