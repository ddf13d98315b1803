// What a finger draws on the field. Lengths are in canvas units.
#pragma once

#include <optional>
#include <span>

#include "engine/core/geometry.h"

namespace ilyra {

// By the index of the skill button that each presses.
enum class Gesture { SwipeRight, SwipeUp, SwipeLeft, Loop };

inline constexpr float TRIGGER_RANGE = 75;

inline bool IsTrigger(float a, float b) { return TRIGGER_RANGE <= a - b; }

// Right wins over up, and up over left. There is no swipe down.
std::optional<Gesture> FindSwipe(Vec2 start, Vec2 now);

enum class PathShape { Open, TurnsBack, Loop };

// A loop is a long path that ends near its start and never turns by more than a right angle. The last point, where the
// finger still is, takes no part.
PathShape ClassifyPath(std::span<const Vec2> path, Vec2 screenSize);

}  // namespace ilyra
