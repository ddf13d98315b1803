#pragma once

#include "engine/scene/object.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Lets its particle die out and destroys it when the bus names its object.
class DestroyParticleSystemEventReceiver : public Component {
  ILYRA_COMPONENT(DestroyParticleSystemEventReceiver, Component);

 private:
  void Start() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnDestroyParticle(const std::string& name);

  EventSubscriptions subscriptions;
};

}  // namespace ilyra
