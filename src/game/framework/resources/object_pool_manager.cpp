/*
 * Keeps copies of template objects in lists by key and lends them out again. Lending marks a copy
 * as used and places it like its template; giving it back clears the mark and leaves it in its
 * list for the next request. Each copy carries a component that holds its key, and through that
 * key a destroyed copy is taken out of its list.
 */
#include "game/framework/resources/object_pool_manager.h"

#include "engine/core/log.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(ObjectPoolData) {}

void ObjectPoolData::Setup(std::string_view key, Object& pooled, bool used) {
  objectName = key;
  go = &pooled;
  isUsed = used;
}

void ObjectPoolData::OnDestroy() { ObjectPoolManager::instance().DestroyObject(*this); }

ObjectPoolData& ObjectPoolManager::EnableObject(std::string_view key, const Object& source) {
  Entries& entries = EntriesOf(key);
  // Copies in use are stepped over. An entry whose component or object is gone is dropped on the
  // way, and `erase` returns the next one, so the iterator moves on in only two of the three
  // branches.
  for (auto entry = entries.begin(); entry != entries.end();) {
    ObjectPoolData* data = *entry;
    if (data && data->isUsed) {
      ++entry;
    } else if (!data || !data->go) {
      Log::Error("EnableObject: data.go is destroyed, reinstantiate");
      entry = entries.erase(entry);
    } else {
      data->isUsed = true;
      data->go->scale = source.scale;
      data->go->position = source.position;
      data->go->z = source.z;
      data->go->SetActive(true);
      return *data;
    }
  }
  return AddCopy(key, source, true);
}

void ObjectPoolManager::DisableObject(ObjectPoolData& data) {
  if (data.IsDestroyed) return Forget(data);
  data.isUsed = false;
  data.go->SetActive(false);
}

void ObjectPoolManager::DisableObject(std::string_view key, const Object& pooled) {
  for (ObjectPoolData* data : EntriesOf(key)) {
    if (data && data->go == &pooled) return DisableObject(*data);
  }
  Log::Error("DisableObject: {} is not in the pool {}", pooled.name, key);
}

void ObjectPoolManager::HideObject(ObjectPoolData& data) {
  if (data.IsDestroyed) {
    Log::Error("HideObject: {} has been destroyed", data.objectName);
    return Forget(data);
  }
  // The object stays active here, so its components go on running while it is free. `EnableObject`
  // brings it back by setting position and z anew.
  data.isUsed = false;
  data.go->position = Vec2(POSITION_HIDE_GO);
  data.go->z = POSITION_HIDE_GO.z;
}

// The key is taken by value because the routine outlives the call. The template is checked before
// each copy, so preloading stops early if it is destroyed: with a count of 5 and a template lost
// after two frames, two copies remain.
Routine ObjectPoolManager::PreloadObject(std::string key, Ref<Object> source, int count) {
  for (int made = 0; made < count && source; ++made) {
    AddCopy(key, *source, false);
    co_await NextFrame();
  }
}

void ObjectPoolManager::DestroyObject(ObjectPoolData& data) {
  Forget(data);
  if (data.go) data.go->Destroy();
  data.go = nullptr;
  data.IsDestroyed = true;
}

void ObjectPoolManager::DestroyCachedObject() {
  // `DestroyObject` erases from `pools` through `Forget`. Moving the map out first keeps that from
  // changing the lists this loop walks.
  for (const auto& [key, entries] : std::exchange(pools, {})) {
    for (ObjectPoolData* data : entries) {
      if (data) DestroyObject(*data);
    }
  }
}

// An unknown key gets an empty list, so even a lookup adds the key. `Forget` searches the map
// itself and adds none.
ObjectPoolManager::Entries& ObjectPoolManager::EntriesOf(std::string_view key) {
  const auto found = pools.find(key);
  return found != pools.end() ? found->second : pools[std::string(key)];
}

ObjectPoolData& ObjectPoolManager::AddCopy(std::string_view key, const Object& source, bool isUsed) {
  Object& copy = Object::Instantiate(source, source.parent());
  copy.SetActive(isUsed);
  auto& data = copy.GetOrAddComponent<ObjectPoolData>();
  data.Setup(key, copy, isUsed);
  EntriesOf(key).emplace_back(&data);
  return data;
}

void ObjectPoolManager::Forget(const ObjectPoolData& data) {
  if (const auto found = pools.find(data.objectName); found != pools.end()) std::erase(found->second, &data);
}

}  // namespace ilyra
