/*
 * Finds assets by lower-cased path and opens those that nobody holds. The maps keep weak
 * references, so an entry can outlast its asset until FreeUnused removes it. Get works at once,
 * while Load queues the result and Step hands it over when it is ready.
 */
#include "engine/scene/assets.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/scene/prefab_loader.h"

namespace ilyra {
namespace {

template <class Map>
auto FindShared(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second.lock();
}

}  // namespace

Asset Assets::Get(std::string_view path) {
  const std::string key = ToLower(path);
  if (auto picture = FindShared(pictures, key)) return Asset(picture);
  if (auto sound = FindShared(sounds, key)) return Asset(sound);
  if (auto prefab = FindShared(prefabs, key)) return Asset(prefab);

  // For "icons.svg#star" the file is "icons.svg" and the part "star"; without a # the npos takes
  // the whole path.
  const size_t hash = path.find('#');
  auto file = host().assets.Read(path.substr(0, hash));
  if (!file) return {};
  const std::string name = ToLower(file->name);
  if (name.ends_with(".svg") || name.ends_with(".png")) {
    return Asset(OpenPicture(key, *file, hash == path.npos ? "" : path.substr(hash + 1)));
  }
  if (name.ends_with(".ogg")) return Asset(OpenSound(key, *file));
  if (name.ends_with(".xml")) return Asset(OpenPrefab(key));
  return Asset(std::make_shared<const AssetFile>(std::move(*file)));
}

PictureRef Assets::OpenPicture(const std::string& key, const AssetFile& file, std::string_view part) {
  if (auto picture = FindShared(pictures, key)) return picture;
  const auto info = host().pictures.Open(file, part);
  if (!info) return nullptr;
  // The deleter gives the image back with the last reference, so it refers to the host's store,
  // which must still exist then.
  PictureRef picture(new Picture{*info, key}, [&store = host().pictures](const Picture* closing) {
    store.Close(closing->image);
    delete closing;
  });
  pictures[key] = picture;
  return picture;
}

SoundRef Assets::OpenSound(const std::string& key, const AssetFile& file) {
  const auto id = host().audio.Open(file);
  if (!id) return nullptr;
  SoundRef sound(new Sound{*id, key}, [&audio = host().audio](const Sound* closing) {
    audio.Close(closing->id);
    delete closing;
  });
  sounds[key] = sound;
  return sound;
}

PrefabRef Assets::OpenPrefab(const std::string& key) {
  const ContentNode* document = documents.Get(key);
  // The key goes in last, so a return for either of the other reasons leaves none behind. A prefab
  // that asks for itself while loading finds its key taken and gets null instead of recursing.
  if (!document || document->name != "Object" || !prefabsBeingLoaded.insert(key).second) return nullptr;
  PrefabRef prefab = PrefabLoader(registry).Load(*document);
  prefabsBeingLoaded.erase(key);
  prefabs[key] = prefab;
  return prefab;
}

void Assets::Load(std::string_view path, Callback<const Asset&> onLoaded) {
  Asset asset = Get(path);
  loads.push_back({std::move(asset), std::move(onLoaded)});
}

void Assets::FreeUnused() {
  documents.Clear();
  const auto isExpired = [](const auto& entry) { return entry.second.expired(); };
  std::erase_if(pictures, isExpired);
  std::erase_if(sounds, isExpired);
  std::erase_if(prefabs, isExpired);
}

void Assets::Step() {
  std::vector<PendingLoad> ready;
  // Loads that aren't ready go back into the emptied queue before any callback runs, so a callback
  // may call Load; its request waits for the next step.
  for (PendingLoad& load : std::exchange(loads, {})) (load.asset.IsReady() ? ready : loads).push_back(std::move(load));
  for (const PendingLoad& load : ready) Guarded("a load callback", [&] { load.onLoaded(load.asset); });
}

}  // namespace ilyra
