/*
 * Turns asset paths into named objects under a given parent, and keeps a list of the paths so that
 * UnloadAll can clear them from the loader's cache. The names matter later, since ChildNamed is
 * how objects are found again.
 */
#include "game/story/dialog/dialog_resources.h"

#include <algorithm>

#include "engine/render/image.h"
#include "engine/scene/declare.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {

ILYRA_DECLARE(DialogResources) {}

Task<Ref<Object>> DialogResources::Load(std::string folder, std::string name, Ref<Object> parent) {
  const std::string path = folder + name;
  // Noted before the load, so that a path is also unloaded if its load fails, and noted once
  // however often it is used.
  if (std::ranges::count(loadedPaths, path) == 0) loadedPaths.push_back(path);
  const Asset asset = co_await ResourceManager::instance().StartLoad(path);
  if (asset.prefab()) {
    Object& copy = asset.prefab()->Instantiate(parent);
    copy.name = name;
    copy.layer.reset();
    co_return &copy;
  }
  if (asset.picture()) {
    Object& holder = Object::Create(name, parent);
    holder.AddComponent<Sprite>().picture = asset.picture();
    co_return &holder;
  }
  Log::Error("A dialog can't load {}", path);
  co_return nullptr;
}

Routine DialogResources::UnloadAll() {
  // Takes the list out first, so that a Load during the waits can't disturb the loop.
  for (const std::string& path : std::exchange(loadedPaths, {})) {
    ResourceManager::instance().UnloadCache(path, true);
    co_await NextFrame();
  }
}

Object* ChildNamed(const Object& parent, std::string_view name) {
  for (Object* child : parent.Children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

}  // namespace ilyra
