#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/content_node.h"
#include "engine/scene/object.h"

namespace ilyra {

// Builds one prepared object from its document. Each mistake is logged with its file and line and the rest is built,
// so that one run shows them all.
class PrefabLoader {
 public:
  explicit PrefabLoader(const ComponentRegistry& registry) : registry(registry) {}

  PrefabRef Load(const ContentNode& document);

 private:
  struct Built {
    Component* component;
    const ContentNode* node;
  };

  void BuildObject(Object& object, const ContentNode& node);
  void BuildComponent(Object& object, const ContentNode& node);
  void ReadFields(const Built& entry, bool links);
  template <class Step>
  void ForEachBuilt(Step step);

  const ComponentRegistry& registry;
  std::vector<Built> built;
  std::vector<Asset> dependencies;
};

}  // namespace ilyra
