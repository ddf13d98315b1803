#pragma once

#include "engine/animation/particle_system.h"
#include "engine/routine/routine.h"
#include "game/framework/resources/object_pool_manager.h"

namespace ilyra {

// The pool entry of a particle that plays once and then gives itself back.
class BattleEffectData : public ObjectPoolData {
  ILYRA_COMPONENT(BattleEffectData, ObjectPoolData);

 public:
  using ObjectPoolData::Setup;
  void Setup(std::string_view key);

  float autoDestroyDelay = 1.5f;

 private:
  void OnDestroy() override;
  void AutoStop();

  Ref<ParticleSystem> ps;
  RoutineHandle autoStop;
};

}  // namespace ilyra
