/*
 * Launches a trail at a random heading, steers it toward its target each frame, and sends
 * BattleGetExp once, on coming within range or on running out of time.
 */
#include "game/combat/effects/gains/sp_trail_motion.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

ILYRA_DECLARE(SpTrailMotion) {
  OPTIONAL_FIELD(targetPosition);
  FIELD(laserSpeed);
  FIELD(turnRateAcceleration);
  FIELD(targetRange);
  FIELD(randomRotationRange);
  FIELD(maxFlyingTime);
}

void SpTrailMotion::Start() {
  object().rotation = Random::Decoration().Range(randomRotationRange.x, randomRotationRange.y);
  turnAccelRate = Random::Decoration().Range(turnRateAcceleration.x, turnRateAcceleration.y);
}

void SpTrailMotion::Update() {
  if (isArriveTarget) return;
  const float seconds = Time::deltaTime();
  Object& trail = object();
  const auto wayToTarget = [&] { return targetPosition->LocalPosition() - trail.LocalPosition(); };

  if (targetPosition) {
    const Vec2 way = wayToTarget();
    // Zero degrees points along y, so a target straight to the left (-1, 0) gives 90.
    const float heading = std::atan2(-way.x, way.y) / Radians(1);
    // The remainder picks the shorter turn: from -170 to 170 is -20 degrees, not 340. The clamp
    // prevents overshooting on a long frame.
    trail.rotation += std::remainder(heading - trail.rotation, 360.0f) * Clamp01(turnRate * seconds);
  }
  turnRate += turnAccelRate * seconds;
  trail.position += Affine::From({0, 0}, trail.rotation, {1, 1}).y * laserSpeed * seconds;

  maxFlyingTime -= seconds;
  if (maxFlyingTime <= 0) {
    // The event goes out on a timeout too, so listeners still get their arrival.
    Arrive();
    trail.Destroy();
    Log::Error("SpTrailMotion: maxFlyingTime");
  } else if (targetPosition && Length(wayToTarget()) <= targetRange) {
    Arrive();
  }
}

void SpTrailMotion::Arrive() {
  isArriveTarget = true;
  SendEvent(EventID::BattleGetExp);
}

}  // namespace ilyra
