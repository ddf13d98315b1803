/*
 * Takes components from queue to end: RunStarts starts each queued one once and enters it in every
 * phase list, the Run methods call those that are running, and FreeDoomed ends and detaches what
 * was doomed. The lists hold references that can turn null, so the loops check before use. Calls
 * into components go through Guarded.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"

namespace ilyra {

World::World() : rootObject(new Object) {
  rootObject->size = kCanvasSize;
  rootObject->isLive = true;
  rootObject->activeInHierarchy = true;
}

void World::RunStarts() {
  // By index, since a start may make further components, which start in the same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    // Taken out of the vector first, since a Start that queues more components may move its
    // storage.
    Component* component = unstarted[i];
    // One that isn't running now is cleared from the queue with the rest, and starts only if it is
    // queued again.
    if (!component || component->isStarted || !component->isRunning || component->IsDoomed()) continue;
    // Set before Start, so a second entry for the same component is skipped.
    component->isStarted = true;
    for (auto& phase : phases) phase.emplace_back(component);
    Guarded(component->type().name, [component] { component->Start(); });
  }
  unstarted.clear();
}

void World::RunPhase(Component::Phase phase, void (Component::*step)()) {
  // Only RunStarts adds to this list, so a step may make components without upsetting the loop.
  for (Component* component : phases[phase]) {
    if (component && component->isRunning) Guarded(component->type().name, [&] { (component->*step)(); });
  }
  DropIdle(phase);
}

void World::RunArrange() {
  // Children start after their parents, so backwards is from the leaves up.
  const auto& list = phases[Component::kArrange];
  for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
    Component* component = *entry;
    if (component && component->isRunning) Guarded(component->type().name, [&] { component->Arrange(); });
  }
  DropIdle(Component::kArrange);
}

void World::DropIdle(Component::Phase phase) {
  // The shift binds first: phase 2 tests bit value 4 of skippedPhases.
  std::erase_if(phases[phase], [phase](Component* c) { return !c || (c->skippedPhases & 1 << phase); });
}

void World::End(Component& component) {
  // OnDestroy runs once, even if the component is collected again in a later round.
  if (std::exchange(component.isEnding, true)) return;
  component.RefreshRunning();
  Guarded(component.type().name, [&] { component.OnDestroy(); });
}

void World::FreeDoomed() {
  // A component that is told of its end may doom more.
  while (!doomedObjects.empty()) {
    // Taking the batch out leaves an empty list for whatever OnDestroy dooms, which the next round
    // handles.
    const auto objects = std::exchange(doomedObjects, {});
    std::vector<Component*> ending;
    for (Object* object : objects) {
      if (object) object->CollectComponents(ending);
    }
    // All of the batch is told of its end before any of it is detached, so OnDestroy still finds
    // its objects in the tree.
    for (Component* component : ending) End(*component);

    for (Object* object : objects) {
      if (object) object->Detach();
    }
  }
}

void World::DestroyScene() {
  for (Object* object : rootObject->Children()) {
    if (!object->isKept) object->Destroy();
  }
  FreeDoomed();
}

void World::DestroyEverything() {
  // The scene goes first, since its components may still call on the managers.
  DestroyScene();
  // Objects that an OnDestroy makes under the root take another round.
  while (!rootObject->childList.empty()) {
    rootObject->DestroyChildren();
    FreeDoomed();
  }
}

// The list is complete before the first callback, so components made by a callback aren't
// notified.
std::vector<Component*> World::RunningComponents() {
  std::vector<Component*> components;
  rootObject->CollectComponents(components);
  std::erase_if(components, [](Component* component) { return !component->isRunning; });
  return components;
}

void World::NotifyPause(bool isPaused) {
  for (Component* c : RunningComponents()) Guarded(c->type().name, [&] { c->OnApplicationPause(isPaused); });
}

void World::NotifyQuit() {
  for (Component* c : RunningComponents()) Guarded(c->type().name, [&] { c->OnApplicationQuit(); });
}

}  // namespace ilyra
