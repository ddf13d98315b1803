/*
 * Collects the timed points of a stroke and draws a fading ribbon through them. Extend adds points
 * at the back, Update drops expired ones from the front, and Draw works out width and brightness
 * from each point's age.
 */
#include "game/combat/hud/gesture_trail.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(GestureTrail) {
  FIELD(width);
  FIELD(seconds);
}

void GestureTrail::Extend(Vec2 point) {
  constexpr float kShortestStep = 6;
  // After a call in frame 100, one in frame 101 goes on with the stroke, while one in 102 starts
  // afresh.
  if (std::exchange(lastFrame, Time::frameCount()) + 1 < Time::frameCount()) points.clear();
  if (points.empty() || Length(point - points.back().position) >= kShortestStep) {
    points.push_back({point, Time::realtime()});
  }
}

void GestureTrail::Update() {
  while (!points.empty() && Time::realtime() - points.front().time > seconds) points.pop_front();
}

// Each step is two quads, bright along the path and clear at the edges.
void GestureTrail::Draw(DrawList& list, const Appearance& appearance) const {
  const auto crossSection = [&](size_t i) {
    const float life = Clamp01(1 - static_cast<float>(Time::realtime() - points[i].time) / seconds);
    // Taken between both neighbours, so that two steps meeting at a point share one cross-section
    // and leave no gap.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    // Dividing by the length leaves a side of width times life, and the floor of 1 avoids a
    // division by 0 where points coincide.
    const Vec2 side = Vec2(-along.y, along.x) * (width * life / std::max(1.0f, Length(along)));
    const Color core = (color * appearance.tint).Faded(life);
    const Vec2 at = points[i].position;
    return std::array<Vertex, 3>{{{at - side, {}, core.Faded(0)}, {at, {}, core}, {at + side, {}, core.Faded(0)}}};
  };
  for (size_t i = 1; i < points.size(); ++i) {
    const auto from = crossSection(i - 1), to = crossSection(i);
    for (const size_t edge : {0, 2}) list.Add({{from[edge], from[1], to[1], to[edge]}, {.blend = Blend::Add}});
  }
}

}  // namespace ilyra
