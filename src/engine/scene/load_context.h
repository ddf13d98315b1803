#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/content_node.h"

namespace ilyra {

class Component;
class Object;

// What a component's fields are read against: the object they belong to and the file around it. The look-ups throw a
// `ContentError` when they find nothing.
class LoadContext {
 public:
  LoadContext(Object& object, const SourceLocation& location, std::vector<Asset>& dependencies)
      : self(object), location(location), dependencies(dependencies) {}

  Object& object() const { return self; }
  void Report(std::string_view message) const { location.Report(message); }

  // "@name": the nearest object of that name, below this one first and then below each ancestor.
  Object& FindObject(std::string_view reference) const;
  // The nearest component of that class, on this object or an ancestor first and then anywhere below those.
  Component& FindComponent(std::string_view className) const;

  PictureRef GetPicture(std::string_view path);
  SoundRef GetSound(std::string_view path);
  PrefabRef GetPrefab(std::string_view path);
  // The prepared object counts as loaded only once this is ready.
  void DependOn(const Asset& asset) { dependencies.push_back(asset); }

 private:
  template <class T>
  T Get(std::string_view path, T (Asset::*kind)() const, std::string_view kindName);

  Object& self;
  const SourceLocation& location;
  std::vector<Asset>& dependencies;
};

}  // namespace ilyra
