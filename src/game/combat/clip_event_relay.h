#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/shake_camera_param.h"

namespace ilyra {

// The base of every component that a combatant's clips call. It passes on the sounds, particles, shakes and hit-stops
// that they ask for.
class ClipEventRelay : public Component {
  ILYRA_COMPONENT(ClipEventRelay, Component);

 public:
  void OnAnimPlaySound(const std::string& soundName);
  void OnAnimShakeCamera(ShakeCameraParam strength);
  // Both make a one-shot particle.
  void OnAnimPlayParticle(const std::string& particleName);
  virtual void OnAnimInstantiateParticle(const std::string& particleName) { OnAnimPlayParticle(particleName); }
  void OnAnimStopParticle(const std::string& particleName);
  // "0.1;0.15" asks for a tenth of the speed for 0.15 s.
  void OnAnimChangeTimeScale(const std::string& eventData);

 protected:
  // While this holds, clips still sound but shake nothing, spawn nothing and slow nothing down.
  virtual bool AreEffectsMuted() const { return false; }
};

}  // namespace ilyra
