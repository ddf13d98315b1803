// The loader.
//
// `Get` reads and parses at once and leaves decoding and rasterising to the host's workers. `Load` answers when those
// have finished too, and never before the next frame. While anyone holds an asset, asking for its path gives the same
// one; the loader itself keeps nothing alive but parsed XML. A path that names nothing gives an empty asset without a
// word, since only the caller knows whether that is a mistake; a broken file is logged.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/current.h"
#include "engine/scene/asset.h"
#include "engine/scene/component_type.h"
#include "engine/scene/content_documents.h"

namespace ilyra {

class Assets : public Current<Assets> {
 public:
  explicit Assets(ComponentRegistry registry) : registry(std::move(registry)) {}

  Asset Get(std::string_view path);
  void Load(std::string_view path, Callback<const Asset&> onLoaded);
  // A picture from a file that the caller has read or altered; `key` names the result for sharing.
  PictureRef OpenPicture(const std::string& key, const AssetFile& file, std::string_view part);
  void FreeUnused();

  // Answers the loads that are ready.
  void Step();
  void CancelLoads() { loads.clear(); }

 private:
  struct PendingLoad {
    Asset asset;
    Callback<const Asset&> onLoaded;
  };
  template <class T>
  using Shared = std::map<std::string, std::weak_ptr<const T>, std::less<>>;

  SoundRef OpenSound(const std::string& key, const AssetFile& file);
  PrefabRef OpenPrefab(const std::string& key);

  ComponentRegistry registry;
  ContentDocuments documents;
  Shared<Picture> pictures;
  Shared<Sound> sounds;
  Shared<Prefab> prefabs;
  std::set<std::string> prefabsBeingLoaded;
  std::vector<PendingLoad> loads;
};

}  // namespace ilyra
