/*
 * Works out when a component counts as running and tells it of each change. Whatever alters one of
 * the conditions must call RefreshRunning, which does nothing if the outcome is the same.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "engine/scene/world.h"

namespace ilyra {

const ComponentType& Component::Type() {
  static const ComponentType type = [] {
    ComponentType root{.name = "Component"};
    root.fields.push_back(detail::DescribeField<&Component::enabled>("enabled", FieldUse::Optional));
    return root;
  }();
  return type;
}

void Component::SetEnabled(bool enable) {
  enabled = enable;
  RefreshRunning();
}

bool Component::IsDoomed() const { return owner->IsDoomed(); }

void Component::RefreshRunning() {
  const bool shouldRun = isAwake && !isEnding && enabled && owner->IsActiveInHierarchy();
  if (shouldRun == isRunning) return;
  // Set before the callback, so that a SetEnabled call inside it compares against the new state.
  isRunning = shouldRun;
  if (isRunning && !isStarted) World::current().StartLater(*this);
  Guarded(type().name, [this] { isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace ilyra
