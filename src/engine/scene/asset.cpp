/*
 * Answers whether an asset can be used yet, and copies a prefab's root.
 */
#include "engine/scene/asset.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/scene/object.h"

namespace ilyra {

bool Asset::IsReady() const {
  if (const auto content = picture()) return host().pictures.IsReady(content->image);
  if (const auto content = sound()) return host().audio.IsReady(content->id);
  // Recurses into prefabs among the dependencies; an empty list counts as ready.
  if (const auto content = prefab()) return std::ranges::all_of(content->dependencies, &Asset::IsReady);
  return true;
}

Object& Prefab::Instantiate(Object* parent) const { return Object::Instantiate(*root, parent); }

}  // namespace ilyra
