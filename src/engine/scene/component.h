// Components: the behaviour that hangs on objects.
//
// A component is created, with its declared fields filled in, inside the call that makes it; `Awake` runs there, on an
// active object or not, and `OnEnable` follows if it is active. `Start` comes later, before the component's first
// active frame, so whoever made it can set it up first. Destruction waits for the end of the frame: `OnDisable` and
// `OnDestroy` run for the whole doomed subtree while references into it still work, and then it is freed.
//
// A class names itself with ILYRA_COMPONENT and lists its fields and handlers once with ILYRA_DECLARE (declare.h).
// Only declared fields are read from content and carried into copies.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

#define ILYRA_COMPONENT(Class, BaseClass)                                \
 public:                                                                 \
  using Self = Class;                                                    \
  using Base = BaseClass;                                                \
  static const ::ilyra::ComponentType& Type();                           \
  const ::ilyra::ComponentType& type() const override { return Type(); } \
                                                                         \
 private:                                                                \
  static void Declare(::ilyra::ComponentType& type)

namespace ilyra {

class DebugGui;
class LoadContext;
class Object;
class Visual;

class Component : public Tracked {
 public:
  static const ComponentType& Type();
  virtual const ComponentType& type() const { return Type(); }

  Object& object() const { return *owner; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  bool IsActiveAndEnabled() const { return isRunning; }

  bool IsDoomed() const;

  // Set for the components that take part in drawing and hit testing.
  const Visual* AsVisual() const { return visual; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  // For a prepared object, which never wakes. `OnLoaded` runs once its plain fields are read and may add objects below
  // its own; `CheckContent` runs when the whole file is linked. Both report mistakes through the context.
  virtual void OnLoaded(LoadContext&) {}
  virtual void CheckContent(LoadContext&) const {}

  const Visual* visual = nullptr;

 private:
  friend class Object;
  friend class PrefabLoader;
  friend class World;

  enum Phase : uint8_t { kUpdate, kAnimate, kLateUpdate, kArrange, kDebugGui, kPhaseCount };

  // The steps of a frame, in order, while the component is started, active and enabled. Routines run after `Update`
  // and tweens after `Animate`; `Arrange` is for layout and sees children before their parents. The defaults take the
  // component off that step's list, so one that doesn't override a step costs nothing.
  virtual void Update() { Skip(kUpdate); }
  virtual void Animate() { Skip(kAnimate); }
  virtual void LateUpdate() { Skip(kLateUpdate); }
  virtual void Arrange() { Skip(kArrange); }
  virtual void OnDebugGui() { Skip(kDebugGui); }

  void Skip(Phase phase) { skippedPhases |= 1 << phase; }
  void RefreshRunning();

  Object* owner = nullptr;
  bool enabled = true;
  bool isAwake = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isEnding = false;
  uint8_t skippedPhases = 0;
};

}  // namespace ilyra
