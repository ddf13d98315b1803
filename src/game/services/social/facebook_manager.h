#pragma once

#include "engine/scene/manager.h"

namespace ilyra {

// Starts the social network's client, and stops the game's clock while that hides the game.
class FacebookManager : public Manager<FacebookManager> {
  ILYRA_COMPONENT(FacebookManager, Component);

 public:
  void InitCallback();
  void OnHideGame(bool isGameShown);

 private:
  void OnCreated() override;
};

}  // namespace ilyra
