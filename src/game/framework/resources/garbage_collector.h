#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace ilyra {

// Now and then has the loader drop what it keeps for assets that nothing uses any more.
class GarbageCollector : public Component {
  ILYRA_COMPONENT(GarbageCollector, Component);

 public:
  void EnableGarbageCollection();
  void OnGarbageCollect();

  // In seconds. At 0 or less the next sweep is the last.
  float m_repeatTime = 1800;

 private:
  void Start() override { EnableGarbageCollection(); }

  RoutineHandle repetition;
};

}  // namespace ilyra
