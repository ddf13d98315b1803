#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace ilyra {

// Marks the heroine's place in a scene for whoever lays it out. It does nothing in play.
class PlayerPosForEditor : public Component {
  ILYRA_COMPONENT(PlayerPosForEditor, Component);

 public:
  Color DrawColor{1, 0, 0, 1};
  float DrawSize = 0.5f;
};

}  // namespace ilyra
