#pragma once

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/render/stage.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/application.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_router.h"

namespace ilyra {

// Adds the engine's own components.
void RegisterEngineComponents(ComponentRegistry& registry);

// One running game, as the platform sees it. Game code never names it, and reaches its parts directly.
class Engine {
 public:
  // The engine's own components are added to the registry.
  Engine(Host& host, ComponentRegistry registry, uint64_t seed);
  // Quits, if that hasn't happened yet.
  ~Engine();

  // Runs one frame of that many unscaled seconds.
  void Step(float seconds);
  // Replaces the list's contents with the picture of the current frame.
  void Draw(DrawList& list);

  // The platform runs no frames while the game is paused.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused; }
  // Pauses, tells the components, and destroys them all. No frame may follow.
  void Quit();
  // The player closes the window. True when the platform may call `Quit` now; otherwise the game has asked the player
  // something, and requests the quit itself if that is the answer.
  bool AskToClose();
  // The game wants the platform to call `Quit`.
  bool IsQuitRequested() const { return application.isQuitRequested; }
  int targetFrameRate() const { return application.targetFrameRate; }

  Input& input() { return inputState; }
  Stage& stage() { return stageState; }

 private:
  Application application;
  Time time;
  Random random;
  Scheduler scheduler;
  Tweens tweens;
  Assets assets;
  Services services;
  World world;
  Scenes scenes;
  Input inputState;
  Stage stageState;
  PointerRouter pointerRouter;
  bool isPaused = false;
  bool hasQuit = false;
};

}  // namespace ilyra
