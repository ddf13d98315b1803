/*
 * Holds at most one pending scene change and carries it out in Step. Load and LoadAsync only
 * record it, and a newer request replaces an older one.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace ilyra {

bool Scenes::Load(std::string_view sceneName) {
  if (!LoadAsync(sceneName)) return false;
  // LoadAsync has just set `change`, and nothing acts on it before the next Step.
  change->waitsForAssets = false;
  return true;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view sceneName) {
  PrefabRef next = Assets::current().Get(fmt::format("Scenes/{}", sceneName)).prefab();
  if (!next) {
    Log::Error("There is no scene named \"{}\"", sceneName);
    return nullptr;
  }
  // A change that is overtaken counts as over, so that nobody waits for it.
  if (change) change->load->isDone = true;
  change = Change{std::string(sceneName), std::move(next)};
  return change->load;
}

void Scenes::Step() {
  if (!change) return;
  const auto& needed = change->prefab->dependencies;
  const auto ready = static_cast<size_t>(std::ranges::count_if(needed, &Asset::IsReady));
  if (change->waitsForAssets && ready < needed.size()) {
    // The division is never by zero, as `ready` is below the size. Three of four ready gives 0.75.
    change->load->progress = static_cast<float>(ready) / static_cast<float>(needed.size());
    return;
  }

  // Emptied first, so that a change requested while the new scene wakes is kept for the next Step.
  const Change arriving = *std::exchange(change, std::nullopt);
  World::current().DestroyScene();
  name = arriving.name;
  prefab = arriving.prefab;
  prefab->Instantiate();
  *arriving.load = {1, true};
}

}  // namespace ilyra
