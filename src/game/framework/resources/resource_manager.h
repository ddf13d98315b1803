#pragma once

#include <map>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/routine/routine.h"
#include "engine/scene/asset.h"
#include "engine/scene/manager.h"

namespace ilyra {

// Fetches assets by resource path and keeps them. A cached one answers within the call, any other in a later frame. A
// load that found nothing is cached too. The configuration's "resourceLoadType" and "bundleUrl" choose the source.
class ResourceManager : public Manager<ResourceManager> {
  ILYRA_COMPONENT(ResourceManager, Component);

 public:
  ILYRA_NESTED_ENUM(ResourceLoadType, LocalResources, LocalBundle, RemoteBundle);
  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;

  // An empty path is logged and never answered.
  void Load(std::string_view path, Callback<const Asset&> onComplete);
  // Always ends; for an empty path with nothing.
  Task<Asset> StartLoad(std::string path, Callback<const Asset&> onComplete = {});

  // Puts a copy of a prepared object at the top of the scene and hands back its T, which may be `Object`; null after a
  // logged failure. Nothing is made or called if `checkObject` is given and no longer active by then.
  template <class T>
  void LoadObject(std::string_view path, Callback<T*> onComplete, Object* checkObject = nullptr) {
    LoadIfStillWanted(path, checkObject, onComplete.HasOwner(),
                      [onComplete, name = std::string(path)](const Asset& asset) {
                        if (onComplete) onComplete(PartOf<T>(MakeCopy(asset, name, nullptr), name));
                      });
  }
  // The same for a routine, with the copy made under `parent`; null also when that parent is gone by then.
  template <class T>
  Task<Ref<T>> StartLoadObject(std::string path, Ref<Object> parent = nullptr) {
    const bool needsParent = parent;
    const Asset asset = co_await StartLoad(path);
    co_return needsParent && !parent ? nullptr : PartOf<T>(MakeCopy(asset, path, parent), path);
  }

  void UnloadCache(std::string_view path, bool unloadBundle);
  void ClearDicLoadedResourceCache();
  // The first asset stored under a key stays.
  void AddLoadedResourceCache(const std::string& key, const Asset& asset);

  // Whether the source is ready. It stays false if the index of remote bundles can't be had.
  bool IsBundleManagerInitialized = false;
  bool hasSourceFailed = false;

 private:
  void OnCreated() override;
  void Start() override;
  bool UsesBundles() const { return m_resourceLoadType != ResourceLoadType::LocalResources; }
  std::string CacheKey(std::string_view path) const;
  void LoadAndStore(const std::string& path, const Callback<const Asset&>& onComplete);
  void LoadIfStillWanted(std::string_view path, Object* checkObject, bool hasOwner,
                         std::function<void(const Asset&)> deliver);
  static Object* MakeCopy(const Asset& asset, std::string_view path, Object* parent);

  template <class T>
  static T* PartOf(Object* copy, std::string_view path) {
    if constexpr (std::is_same_v<T, Object>) {
      return copy;
    } else {
      T* component = copy ? copy->GetComponent<T>() : nullptr;
      if (copy && !component) {
        Log::Error("LoadObject<T>: the object has no {}, path={}", T::Type().name, path);
        copy->Destroy();
      }
      return component;
    }
  }

  ResourceLoadType m_resourceLoadType = ResourceLoadType::LocalResources;
  std::string m_bundleURL;
  std::map<std::string, Asset> dicLoadedResourceCache;
};

}  // namespace ilyra
