/*
 * Pairs a particle system with a speed, 1 by default.
 */
#pragma once

#include "engine/animation/particle_system.h"

namespace ilyra {

struct ParticleData {
  Ref<ParticleSystem> ps;
  float speed = 1;
};

}  // namespace ilyra
