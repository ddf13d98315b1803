/*
 * Drives one game through its frames and its end. `Step` runs the phases in a fixed order and
 * `Draw` then shows the outcome without advancing anything. `hasQuit` turns later steps, pauses
 * and quits into no-ops.
 */
#include "engine/scene/engine.h"

#include "engine/host/debug_gui.h"
#include "engine/host/main_loop_queue.h"
#include "engine/render/draw_list.h"

namespace ilyra {
namespace {

ComponentRegistry WithEngineComponents(ComponentRegistry registry) {
  RegisterEngineComponents(registry);
  return registry;
}

}  // namespace

Engine::Engine(Host& host, ComponentRegistry registry, uint64_t seed)
    : application(host), random(seed), assets(WithEngineComponents(std::move(registry))) {}

Engine::~Engine() { Quit(); }

void Engine::Step(float seconds) {
  if (hasQuit) return;
  time.Advance(seconds);
  inputState.BeginFrame();

  scenes.Step();
  host().queue.RunPosted();
  assets.Step();
  // Repeated before the pointer, update, animate and late update phases, so that what an earlier
  // phase made due is started first.
  world.RunStarts();
  pointerRouter.Route(inputState, stageState);

  world.RunStarts();
  world.RunUpdate();
  scheduler.Step();
  world.RunStarts();
  world.RunAnimate();
  tweens.Step();
  world.RunStarts();
  world.RunLateUpdate();

  // Cleared first, so that after the call it tells about this frame; `Draw` relies on it too.
  application.isGuiInUse = false;
  world.RunDebugGui();
  if (application.isGuiInUse) host().debugGui.EndFrame();

  world.FreeDoomed();
  world.RunArrange();
}

void Engine::Draw(DrawList& list) {
  list.Clear();
  stageState.Draw(list);
  if (application.isGuiInUse) host().debugGui.Draw(list);
}

void Engine::SetPaused(bool paused) {
  if (hasQuit || paused == std::exchange(isPaused, paused)) return;
  if (paused) {
    inputState.CancelPointers();
    pointerRouter.CancelAll();
  }
  world.NotifyPause(paused);
  if (paused) host().settings.Save();
}

bool Engine::AskToClose() { return hasQuit || !application.mayClose || application.mayClose(); }

void Engine::Quit() {
  if (hasQuit) return;
  // Must come before `hasQuit` is set, or `SetPaused` would return at once.
  SetPaused(true);
  hasQuit = true;
  world.NotifyQuit();
  world.DestroyEverything();
  scheduler.KillAll();
  assets.CancelLoads();
  services.Clear();
  // Saved again, as components may change settings while they quit.
  host().settings.Save();
}

}  // namespace ilyra
