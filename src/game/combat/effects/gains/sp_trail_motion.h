#pragma once

#include "engine/scene/object.h"

namespace ilyra {

// A trail that flies along its own y axis, turns ever harder toward its target, and reports its arrival on the bus.
class SpTrailMotion : public Component {
  ILYRA_COMPONENT(SpTrailMotion, Component);

 public:
  // Is taken to have the same parent as the trail.
  Ref<Object> targetPosition;
  float laserSpeed = 20;
  Vec2 turnRateAcceleration{40, 70};
  float targetRange = 50;
  // The bounds of the first heading, in degrees.
  Vec2 randomRotationRange{0, 0};
  // The seconds left until the trail gives up.
  float maxFlyingTime = 3;

 private:
  void Start() override;
  void Update() override;
  void Arrive();

  float turnRate = 0;
  float turnAccelRate = 0;
  bool isArriveTarget = false;
};

}  // namespace ilyra
