#pragma once

#include <functional>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace ilyra {

// A screen that comes up under a finger which is tapping fast would take the taps that were already on their way,
// and answer for the player a question that they never saw. While the hold lasts, the controls at and below each of
// `targets` take no taps but look as they always do; a canvas group on each target does that, so a target must not
// be a screen's root, whose group the transfer effects use. The hold ends once `seconds` of real time have passed
// since it began and, when it is given, `isSettled` holds. Start it with the screen as owner.
Routine HoldTaps(std::vector<Ref<Object>> targets, float seconds, std::function<bool()> isSettled = {});

}  // namespace ilyra
