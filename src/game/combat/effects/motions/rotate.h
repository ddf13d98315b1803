#pragma once

#include "engine/scene/object.h"

namespace ilyra {

// Spins its object about the upright axis, like a coin. On a flat canvas that is a matter of its width.
class Rotate : public Component {
  ILYRA_COMPONENT(Rotate, Component);

 private:
  void Start() override { fullWidth = object().scale.x; }
  void Update() override;

  float fullWidth = 1;
  float angle = 0;
};

}  // namespace ilyra
