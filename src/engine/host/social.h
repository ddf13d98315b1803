#pragma once

#include "engine/core/callback.h"

namespace ilyra {

// The client of the social network.
class Social {
 public:
  virtual ~Social() = default;
  virtual bool IsInitialized() const = 0;
  // `onComplete` comes in a later frame, whether it worked or not. `onHideGame` hears whether the game is shown
  // whenever a window of the client covers or uncovers it.
  virtual void Initialize(Callback<> onComplete, Callback<bool> onHideGame) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace ilyra
