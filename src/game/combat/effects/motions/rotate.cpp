/*
 * Turns an angle by 100 degrees a second and multiplies the width by its cosine, which mirrors the
 * picture between 90 and 270.
 */
#include "game/combat/effects/motions/rotate.h"

#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Rotate) {}

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  angle = std::fmod(angle + kDegreesPerSecond * Time::deltaTime(), 360.0f);
  object().scale.x = fullWidth * std::cos(Radians(angle));
}

}  // namespace ilyra
