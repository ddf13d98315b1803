/*
 * Listens on the bus for a particle name and, when it equals its own object's name, stops the
 * particle system and destroys the object a second later, leaving live particles time to vanish.
 */
#include "game/combat/effects/particles/destroy_particle_system_event_receiver.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(DestroyParticleSystemEventReceiver) {}

void DestroyParticleSystemEventReceiver::Start() {
  subscriptions.Add(EventID::DestroyParticle, this, &Self::OnDestroyParticle);
}

void DestroyParticleSystemEventReceiver::OnDestroyParticle(const std::string& name) {
  constexpr float kFadeOutSeconds = 1;
  if (name != object().name) return;
  if (auto* particles = object().GetComponent<ParticleSystem>()) particles->Stop();
  object().Destroy(kFadeOutSeconds);
}

}  // namespace ilyra
