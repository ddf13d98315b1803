#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// Carries out the hit-stops that clips ask for. A battle needs one.
class FPSCounter : public Component {
  ILYRA_COMPONENT(FPSCounter, Component);

 public:
  // Slows the game for that many real seconds. Of overlapping hit-stops, the first to end restores the speed. The
  // routine outlives the component, so that leaving the battle can't leave the game slow.
  static Routine StartChangeTimeScale(Ref<FPSCounter> counter, float scale, float time);

  float UpdateFrequency = 1;
  float FramesPerSec = 0;
  float timeScale = 1;  // As last set.

 private:
  void Awake() override;
  void OnChangeTimeScale(const std::string& request);

  EventSubscriptions events;
};

}  // namespace ilyra
