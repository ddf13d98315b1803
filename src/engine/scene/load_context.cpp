/*
 * Resolves the names and paths in field texts to objects, components and assets. The searches
 * widen from the object outwards, so the nearest match wins, and failure is always a
 * `ContentError`.
 */
#include "engine/scene/load_context.h"

#include <fmt/core.h>

#include "engine/scene/assets.h"
#include "engine/scene/object.h"

namespace ilyra {

Object& LoadContext::FindObject(std::string_view reference) const {
  if (!reference.starts_with('@')) throw ContentError("expected \"@\" and the name of an object");
  const std::string_view path = reference.substr(1);
  if (path == ".") return self;
  // From a button in a panel, "@Title" is sought below the button, then as the button itself, then
  // below the panel, and so on up.
  for (Object* scope = &self; scope; scope = scope->parent()) {
    if (Object* match = scope->Find(path)) return *match;
    if (scope->name == path) return *scope;
  }
  throw ContentError(fmt::format("no object \"{}\" in this file", path));
}

Component& LoadContext::FindComponent(std::string_view className) const {
  Component* match = nullptr;
  for (Object* scope = &self; scope && !match; scope = scope->parent()) match = scope->GetComponent(className);
  for (Object* scope = &self; scope && !match; scope = scope->parent()) {
    // The callback stores the match and returns false once there is one.
    scope->Walk(true, [&](Object& object) { return !(match = object.GetComponent(className)); });
  }
  if (!match) throw ContentError(fmt::format("no {} in this file", className));
  return *match;
}

template <class T>
T LoadContext::Get(std::string_view path, T (Asset::*kind)() const, std::string_view kindName) {
  const Asset asset = Assets::current().Get(path);
  T content = (asset.*kind)();
  if (!content) throw ContentError(fmt::format("expected the path of a {}", kindName));
  // Only an asset of the right kind becomes a dependency; a wrong one has thrown by now.
  DependOn(asset);
  return content;
}

PictureRef LoadContext::GetPicture(std::string_view path) { return Get(path, &Asset::picture, "picture"); }
SoundRef LoadContext::GetSound(std::string_view path) { return Get(path, &Asset::sound, "sound"); }
PrefabRef LoadContext::GetPrefab(std::string_view path) { return Get(path, &Asset::prefab, "prepared object"); }

}  // namespace ilyra
