#pragma once

#include <string>

#include "engine/scene/object.h"

namespace ilyra {

// Answers the clips of a coin.
class CoinAnimEventReceiver : public Component {
  ILYRA_COMPONENT(CoinAnimEventReceiver, Component);

 public:
  void OnAnimPlaySound(const std::string& soundName);
};

}  // namespace ilyra
