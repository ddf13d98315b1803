#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/host/asset_source.h"

namespace ilyra {

// A file's name without its extension: "UI/ui_bag.xml" gives "UI/ui_bag".
std::string_view ResourcePathOf(std::string_view fileName);

// Content folders laid over each other, under any number of mounted sets of files. The folders are indexed once, and a
// resource path is only ever looked up in the index, which is why it can't leave the root. Main loop only.
class LayeredAssets : public AssetSource {
 public:
  // Later folders lie over earlier ones. Throws `StartupError` when one is missing.
  explicit LayeredAssets(const std::vector<std::filesystem::path>& folders);

  bool Exists(std::string_view path) const override;
  std::optional<AssetFile> Read(std::string_view path) const override;
  std::vector<std::string> List() const override;

  // Adds the files to the set of that name.
  void Mount(const std::string& set, std::vector<AssetFile> files);
  void Unmount(const std::string& set) { mounted.erase(set); }
  bool IsMounted(const std::string& set) const { return mounted.contains(set); }

 private:
  struct DiskFile {
    std::string name;
    std::filesystem::path location;
    // While somebody holds the bytes, the next reader shares them.
    mutable std::weak_ptr<const std::string> bytes;
  };
  // By resource path in lower case.
  template <class File>
  using Index = std::unordered_map<std::string, File>;

  static Index<DiskFile> IndexFolder(const std::filesystem::path& folder);
  const AssetFile* FindMounted(const std::string& key) const;

  Index<DiskFile> onDisk;
  std::map<std::string, Index<AssetFile>> mounted;
};

}  // namespace ilyra
