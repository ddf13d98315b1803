/*
 * Loads assets from local resources or from bundles and caches them by a key derived from the
 * path. A request goes through `Load`, which answers from the cache or, for bundles, mounts the
 * one that holds the asset before `LoadAndStore` fetches and caches it. Object requests are built
 * on top of that: they check that the result is still wanted and then copy the prepared object.
 * `Start` opens the bundle index, and the two public flags tell how that went.
 */
#include "game/framework/resources/resource_manager.h"

#include "engine/host/host.h"
#include "engine/scene/assets.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr std::string_view kResourcesRoot = "content/";

// The bundle is the first part of the key: "ui/ui_loading" gives "ui". A key without a slash is
// its own bundle name, since `substr` then takes the whole string.
std::string BundleOf(std::string_view key) { return std::string(key.substr(0, key.find('/'))); }

}  // namespace

ILYRA_DECLARE(ResourceManager) {
  FIELD(m_resourceLoadType);
  FIELD(m_bundleURL);
}

void ResourceManager::OnCreated() {
  const Device& device = host().device;
  // A missing or unknown name leaves the value that the field already has.
  m_resourceLoadType = ParseEnum<ResourceLoadType>(device.GetConfig("resourceLoadType")).value_or(m_resourceLoadType);
  m_bundleURL = device.GetConfig("bundleUrl", m_bundleURL);
}

void ResourceManager::Start() {
  if (!UsesBundles()) {
    IsBundleManagerInitialized = true;
    return;
  }
  const bool isRemote = m_resourceLoadType == ResourceLoadType::RemoteBundle;
  const std::string address = isRemote ? m_bundleURL : host().bundles.LocalAddress();
  Log::Info("Bundles come from {}", address);
  host().bundles.OpenIndex(address, Callback<bool>(this, [this, isRemote](bool succeeded) {
                             // Only a remote index is essential. If opening fails, a local source
                             // still counts as ready, while a remote one stays not ready and sets
                             // `hasSourceFailed`.
                             IsBundleManagerInitialized = succeeded || !isRemote;
                             hasSourceFailed = !IsBundleManagerInitialized;
                           }));
}

// For "UI/ui_help" the key is "ui/ui_help" with bundles and "content/UI/ui_help" without. Bundle
// keys therefore ignore case, local ones don't.
std::string ResourceManager::CacheKey(std::string_view path) const {
  return UsesBundles() ? ToLower(path) : std::string(kResourcesRoot).append(path);
}

void ResourceManager::Load(std::string_view path, Callback<const Asset&> onComplete) {
  if (path.empty()) return Log::Error("Load: path is empty");
  const std::string key = CacheKey(path);
  if (const auto cached = dicLoadedResourceCache.find(key); cached != dicLoadedResourceCache.end()) {
    // The callback gets its own copy of the asset, so it may unload this very entry while it runs.
    return onComplete(Asset(cached->second));
  }
  if (!UsesBundles()) return LoadAndStore(std::string(path), onComplete);
  // A bundle that is not in the index, or that fails to mount, is answered with an empty asset.
  // Nothing is cached then, so a later request tries again.
  if (!host().bundles.Has(BundleOf(key))) return onComplete({});
  host().bundles.Mount(BundleOf(key), Callback<bool>(this, [this, key, onComplete](bool isMounted) {
                         isMounted ? LoadAndStore(key, onComplete) : onComplete({});
                       }));
}

void ResourceManager::LoadAndStore(const std::string& path, const Callback<const Asset&>& onComplete) {
  // With bundles the path is already a key, and lowering it twice changes nothing. If the
  // requester has gone by the time the asset arrives, it is neither cached nor delivered.
  const auto store = [this, key = CacheKey(path), onComplete](const Asset& asset) {
    if (!onComplete.HasOwner()) {
      return Log::Error("StartLoadFrom{}: onComplete.Target is null", UsesBundles() ? "Bundle" : "LocalResources");
    }
    AddLoadedResourceCache(key, asset);
    onComplete(asset);
  };
  Assets::current().Load(path, {this, store});
}

Task<Asset> ResourceManager::StartLoad(std::string path, Callback<const Asset&> onComplete) {
  Pending<Asset> loaded;
  Load(path, loaded.Setter());
  // `Load` doesn't answer an empty path, so the wait has to be ended here or the task would hang.
  if (path.empty()) loaded.Set();
  const Asset asset = co_await loaded;
  onComplete(asset);
  co_return asset;
}

void ResourceManager::LoadIfStillWanted(std::string_view path, Object* checkObject, bool hasOwner,
                                        std::function<void(const Asset&)> deliver) {
  if (path.empty()) return Log::Error("LoadObject<T>: path is empty");
  // `isChecked` is kept apart from the reference, since a null `check` alone could mean either
  // that no object was given or that it has been destroyed. `hasOwner` is the state at the time of
  // the request.
  const auto onLoaded = [this, name = std::string(path), isChecked = checkObject != nullptr,
                         check = Ref<Object>(checkObject), hasOwner, deliver = std::move(deliver)](const Asset& asset) {
    const bool isCheckPassed = !isChecked || (check && check->IsActiveInHierarchy());
    if (isCheckPassed && hasOwner) return deliver(asset);
    Log::Error("LoadObject<T>: {}, path={}", isCheckPassed ? "onComplete.Target is null" : "checkObject is not active",
               name);
    UnloadCache(name, true);
  };
  // The manager itself is the owner of this callback, so `onLoaded` runs even when the requester
  // has gone, and can log that and unload the asset.
  Load(path, {this, onLoaded});
}

Object* ResourceManager::MakeCopy(const Asset& asset, std::string_view path, Object* parent) {
  if (const PrefabRef prefab = asset.prefab()) return &prefab->Instantiate(parent);
  Log::Error("LoadObject<T>: {}, path={}", asset ? "not a prepared object" : "load error", path);
  return nullptr;
}

void ResourceManager::UnloadCache(std::string_view path, bool unloadBundle) {
  if (path.empty()) return Log::Warning("UnloadCache: path is empty");
  const std::string key = CacheKey(path);
  if (!dicLoadedResourceCache.erase(key)) {
    return Log::Warning("UnloadCache: can't find key={}", UsesBundles() ? key : path);
  }
  if (!UsesBundles()) Log::Info("UnloadCache: {}", path);
  // This names the whole bundle, not one asset: unloading "ui/ui_help" with `unloadBundle`
  // unmounts "ui", which other cached keys may share.
  if (UsesBundles() && unloadBundle) host().bundles.Unmount(BundleOf(key));
  Assets::current().FreeUnused();
}

void ResourceManager::ClearDicLoadedResourceCache() {
  for (const auto& [key, asset] : std::exchange(dicLoadedResourceCache, {})) {
    // Runs once for each cached key, so a bundle with three cached assets is unmounted three
    // times.
    if (UsesBundles()) host().bundles.Unmount(BundleOf(key));
  }
  Assets::current().FreeUnused();
}

void ResourceManager::AddLoadedResourceCache(const std::string& key, const Asset& asset) {
  dicLoadedResourceCache.try_emplace(key, asset);
}

}  // namespace ilyra
