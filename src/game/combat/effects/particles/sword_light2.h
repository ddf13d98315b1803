#pragma once

#include <string>

#include "engine/scene/object.h"

namespace ilyra {

// Answers the clips of the light around the heroine's sword.
class SwordLight2 : public Component {
  ILYRA_COMPONENT(SwordLight2, Component);

 public:
  void OnAnimPlaySound(const std::string& soundName);
  // The particle loops until somebody stops it.
  void OnAnimPlayParticle(const std::string& particleName);
};

}  // namespace ilyra
