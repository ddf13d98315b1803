/*
 * Reads a swipe from the straight move since the press, and a loop from the sampled path's length,
 * its turns and the gap between its ends.
 */
#include "game/combat/hud/gestures.h"

#include <cmath>

namespace ilyra {

std::optional<Gesture> FindSwipe(Vec2 start, Vec2 now) {
  if (IsTrigger(now.x, start.x)) return Gesture::SwipeRight;
  if (IsTrigger(now.y, start.y)) return Gesture::SwipeUp;
  if (IsTrigger(start.x, now.x)) return Gesture::SwipeLeft;
  return std::nullopt;
}

PathShape ClassifyPath(std::span<const Vec2> path, Vec2 screenSize) {
  constexpr size_t kFewestPoints = 10;
  if (path.size() < kFewestPoints) return PathShape::Open;

  Vec2 gestureSum{0, 0}, previous{0, 0};
  float gestureLength = 0;
  for (size_t i = 0; i + 2 < path.size(); ++i) {
    const Vec2 segment = path[i + 1] - path[i];
    // A negative dot product means a turn of more than 90 degrees. The first segment meets a zero
    // vector, which gives 0 and passes.
    if (segment.x * previous.x + segment.y * previous.y < 0) return PathShape::TurnsBack;
    gestureLength += Length(segment);
    gestureSum += segment;
    previous = segment;
  }
  // On a canvas of 1600 by 800, a loop must be longer than 600 and its ends less than 300 apart.
  const float shortestLoop = std::floor((screenSize.x + screenSize.y) / 4);
  const float widestGap = std::floor((screenSize.x + screenSize.y) / 8);
  return gestureLength > shortestLoop && Length(gestureSum) < widestGap ? PathShape::Loop : PathShape::Open;
}

}  // namespace ilyra
