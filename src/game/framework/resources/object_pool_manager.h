#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/service.h"

namespace ilyra {

// Marks an object as pooled. One that is destroyed, by whatever, leaves its pool.
class ObjectPoolData : public Component {
  ILYRA_COMPONENT(ObjectPoolData, Component);

 public:
  virtual void Setup(std::string_view key, Object& pooled, bool used);

  std::string objectName;
  Ref<Object> go;
  bool isUsed = false;
  bool IsDestroyed = false;

 protected:
  void OnDestroy() override;
};

// Lends out copies of templates that stand in the scene, so that a hit or a coin makes no new object.
class ObjectPoolManager : public Service<ObjectPoolManager> {
 public:
  static constexpr Vec3 POSITION_HIDE_GO{0, 0, -9999};

  // The first free copy, or a new one beside the template; active, at the template's place and scale.
  ObjectPoolData& EnableObject(std::string_view key, const Object& source);
  // These give a copy back: the first two deactivate it, the third only moves it out of sight.
  void DisableObject(ObjectPoolData& data);
  void DisableObject(std::string_view key, const Object& pooled);
  void HideObject(ObjectPoolData& data);

  // Adds free copies, one a frame.
  Routine PreloadObject(std::string key, Ref<Object> source, int count);
  void DestroyObject(ObjectPoolData& data);
  void DestroyCachedObject();

 private:
  using Entries = std::vector<Ref<ObjectPoolData>>;

  Entries& EntriesOf(std::string_view key);
  ObjectPoolData& AddCopy(std::string_view key, const Object& source, bool isUsed);
  void Forget(const ObjectPoolData& data);

  std::map<std::string, Entries, std::less<>> pools;
};

}  // namespace ilyra
