#pragma once

#include <deque>

#include "engine/render/graphic.h"

namespace ilyra {

// A ribbon of light behind the finger that thins out as it ages.
class GestureTrail final : public Graphic {
  ILYRA_COMPONENT(GestureTrail, Graphic);

 public:
  // Call it in every frame of a stroke, with a point on the canvas; a frame left out ends the stroke.
  void Extend(Vec2 point);
  void Draw(DrawList& list, const Appearance& appearance) const override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void Update() override;

  float width = 22;
  float seconds = 0.35f;
  std::deque<Point> points;
  int64_t lastFrame = 0;
};

}  // namespace ilyra
