#pragma once

#include "engine/ui/slider.h"

namespace ilyra {

// Moves a gauge of two bars, one over the other, to `ratio`. A loss shows on the front bar at once and the back bar
// trails after it; otherwise they move together. Either way it replaces the move that was running.
void DropBars(Slider& front, Slider& back, float ratio, float seconds);
void RaiseBars(Slider& front, Slider& back, float from, float ratio, float seconds);
// Stops them, full.
void ResetBars(Slider& front, Slider& back);

}  // namespace ilyra
