#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ilyra {

using SharedBytes = std::shared_ptr<const std::string>;

struct AssetFile {
  // The path in its own letter case and with its extension: "UI/ui_bag.xml".
  std::string name;
  SharedBytes bytes;
};

// The game's content by resource path: no extension, any letter case. A path can't leave the content's root.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool Exists(std::string_view path) const = 0;
  virtual std::optional<AssetFile> Read(std::string_view path) const = 0;
  // Every resource path, sorted.
  virtual std::vector<std::string> List() const = 0;
};

// Content packed as one archive per top folder, named after it in lower case. While a bundle is mounted, the
// `AssetSource` answers from it. Completions come on the main loop, in a later frame.
class Bundles {
 public:
  using Done = std::function<void(bool succeeded)>;

  virtual ~Bundles() = default;
  // Where bundles that come with the application lie.
  virtual std::string LocalAddress() const = 0;
  // Reads the index at a folder or a web address.
  virtual void OpenIndex(const std::string& address, Done done) = 0;
  virtual bool Has(std::string_view bundle) const = 0;
  // Fetches and checks the bundle and those that its content names.
  virtual void Mount(const std::string& bundle, Done done) = 0;
  virtual void Unmount(std::string_view bundle) = 0;
};

}  // namespace ilyra
