#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/object.h"

namespace ilyra {

// Owns the scene tree and takes its components through their life and through the steps of a frame.
class World : public Current<World> {
 public:
  World();

  // As large as the canvas; scenes and kept objects are its children.
  Object& root() { return *rootObject; }

  void StartLater(Component& component) { unstarted.emplace_back(&component); }
  void DestroyLater(Object& object) { doomedObjects.emplace_back(&object); }

  void RunStarts();
  void RunUpdate() { RunPhase(Component::kUpdate, &Component::Update); }
  void RunAnimate() { RunPhase(Component::kAnimate, &Component::Animate); }
  void RunLateUpdate() { RunPhase(Component::kLateUpdate, &Component::LateUpdate); }
  void RunArrange();
  void RunDebugGui() { RunPhase(Component::kDebugGui, &Component::OnDebugGui); }
  void FreeDoomed();

  // These two free the objects at once, and so are called between the steps of a frame only.
  void DestroyScene();
  void DestroyEverything();

  void NotifyPause(bool isPaused);
  void NotifyQuit();

 private:
  void RunPhase(Component::Phase phase, void (Component::*step)());
  void DropIdle(Component::Phase phase);
  std::vector<Component*> RunningComponents();
  static void End(Component& component);

  std::unique_ptr<Object> rootObject;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, Component::kPhaseCount> phases;
  std::vector<Ref<Object>> doomedObjects;
};

}  // namespace ilyra
