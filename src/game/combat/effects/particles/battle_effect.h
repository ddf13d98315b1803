#pragma once

#include <string>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/routine/routine.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/resources/object_pool_manager.h"

namespace ilyra {

// Plays the particles that others ask for by name through the bus. The copies hang below its object, which is therefore
// the origin of the field.
class BattleEffect : public Component {
  ILYRA_COMPONENT(BattleEffect, Component);

 public:
  static constexpr std::string_view PATH_BATTLEEFFECT = "BattleEffect/";

  void StartInstantiateParticle_2(const Object& prepared);

 private:
  struct PlayedParticle {
    std::string name;
    // A play that is stopped while it still loads never shows.
    RoutineHandle loading;
    Ref<ObjectPoolData> entry;
  };

  void Start() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnPlayParticle(const std::string& name);
  void OnStopParticle(const std::string& name);
  void OnInstantiateParticle(const std::string& name);

  Routine PlayParticle(std::string name);
  Routine InstantiateParticle(std::string name);
  Routine ReturnAfterFading(Ref<ObjectPoolData> entry);
  Task<PrefabRef> LoadParticle(std::string name);
  ObjectPoolData& TakeCopy(const Object& prepared);
  void ReturnFinished();

  // What has been played and not yet stopped, oldest first.
  std::vector<PlayedParticle> listParticleSystem;
  EventSubscriptions subscriptions;
};

}  // namespace ilyra
