#pragma once

#include <memory>
#include <string>

#include "engine/core/current.h"
#include "engine/scene/asset.h"

namespace ilyra {

struct SceneLoad {
  float progress = 0;
  bool isDone = false;
};

// Changes the scene, which is the prepared object "Scenes/<name>". A change destroys every object that isn't kept
// across scenes. It happens at the start of a frame, so the caller always finishes its step in the old scene.
class Scenes : public Current<Scenes> {
 public:
  // Changes in the next frame, whether or not the pictures are ready. An unknown name is logged and refused.
  bool Load(std::string_view name);
  // Changes once all that the scene shows is ready. An unknown name is logged and gives null.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
  const std::string& currentName() const { return name; }

  void Step();

 private:
  struct Change {
    std::string name;
    PrefabRef prefab;
    bool waitsForAssets = true;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
  };

  std::string name;
  // Held so that the scene's assets stay loaded for as long as it runs.
  PrefabRef prefab;
  std::optional<Change> change;
};

}  // namespace ilyra
