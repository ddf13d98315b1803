#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace ilyra {

// Loads what a script names, and has the loader drop it all again at the end.
class DialogResources : public Component {
  ILYRA_COMPONENT(DialogResources, Component);

 public:
  // Makes `folder + name`, a prepared object or a plain picture, the last child of `parent`, under that name. Null
  // after a logged failure.
  Task<Ref<Object>> Load(std::string folder, std::string name, Ref<Object> parent);
  // One path a frame.
  Routine UnloadAll();

 private:
  std::vector<std::string> loadedPaths;
};

// Among the direct children only.
Object* ChildNamed(const Object& parent, std::string_view name);

}  // namespace ilyra
