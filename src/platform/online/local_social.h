#pragma once

#include "engine/core/log.h"
#include "engine/host/social.h"
#include "engine/routine/routine.h"

namespace ilyra {

// A social client that tells no network anything, and has no window with which to hide the game.
class LocalSocial : public Social, public Tracked {
 public:
  bool IsInitialized() const override { return isInitialized; }
  void Initialize(Callback<> onComplete, Callback<bool> /*onHideGame*/) override {
    StartRoutine(BecomeReady(std::move(onComplete)));
  }
  void ActivateApp() override { Log::Info("Social client: the application is active"); }

 private:
  Routine BecomeReady(Callback<> onComplete) {
    co_await NextFrame();
    isInitialized = true;
    onComplete();
  }

  bool isInitialized = false;
};

}  // namespace ilyra
