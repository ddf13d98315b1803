/*
 * Finds content files by a resource path, which is the file's name in lower case without its
 * extension. The constructor indexes the folders' names but reads no contents; Read loads those on
 * demand. Mounted files lie over the ones on disk, and Exists, Read and List all look in both.
 */
#include "platform/common/layered_assets.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/common/file_operations.h"
#include "platform/common/locations.h"

namespace ilyra {
namespace fs = std::filesystem;
namespace {

// The names of all files below the folder, sorted, leaving out hidden ones.
std::vector<std::string> FileNamesBelow(const fs::path& folder) {
  // The empty part adds a closing slash, so that cutting off the root leaves a relative name:
  // "content/ui/a.png" less "content/" is "ui/a.png".
  const fs::path root = folder / "";
  std::vector<std::string> names;
  std::error_code error;
  // A failed step makes the iterator equal to end, so an error leaves the loop and is met by the
  // check after it.
  for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
    if (entry->path().filename().native().starts_with('.')) {
      entry.disable_recursion_pending();
    } else if (std::error_code dangling; entry->is_regular_file(dangling)) {
      names.push_back(entry->path().native().substr(root.native().size()));
    }
  }
  if (error) throw StartupError(fmt::format("Can't read the content folder {}: {}", folder.string(), error.message()));
  // Directory order is unspecified; sorting settles which of two files with one key IndexFolder
  // keeps.
  std::ranges::sort(names);
  return names;
}

std::string KeyOf(std::string_view fileName) { return ToLower(ResourcePathOf(fileName)); }

}  // namespace

std::string_view ResourcePathOf(std::string_view fileName) {
  // Searching for the slash too keeps a dot in a folder's name from being taken for an extension:
  // "a.b/c" stays whole, "a.b/c.png" gives "a.b/c".
  const size_t last = fileName.find_last_of("./");
  return last != std::string_view::npos && fileName[last] == '.' ? fileName.substr(0, last) : fileName;
}

LayeredAssets::LayeredAssets(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    Index<DiskFile> layer = IndexFolder(folder);
    // Takes over only the keys that the new layer lacks, so a later folder wins over an earlier
    // one.
    layer.merge(onDisk);
    onDisk = std::move(layer);
  }
}

LayeredAssets::Index<LayeredAssets::DiskFile> LayeredAssets::IndexFolder(const fs::path& folder) {
  Index<DiskFile> index;
  for (const std::string& name : FileNamesBelow(folder)) {
    // The first name stays: of "a.jpg" and "a.png", the second is logged and left out.
    const auto [entry, isNew] = index.try_emplace(KeyOf(name), DiskFile{name, folder / name});
    if (!isNew) Log::Error("{} and {} share a resource path", entry->second.name, name);
  }
  return index;
}

bool LayeredAssets::Exists(std::string_view path) const {
  // The extension isn't cut here, so callers must leave it off.
  const std::string key = ToLower(path);
  return onDisk.contains(key) || FindMounted(key);
}

std::optional<AssetFile> LayeredAssets::Read(std::string_view path) const {
  const std::string key = ToLower(path);
  if (const AssetFile* file = FindMounted(key)) return *file;
  const auto entry = onDisk.find(key);
  if (entry == onDisk.end()) return std::nullopt;

  const DiskFile& file = entry->second;
  // Bytes still held by an earlier caller are shared rather than read again. The index itself
  // doesn't keep them alive.
  if (SharedBytes shared = file.bytes.lock()) return AssetFile{file.name, std::move(shared)};
  std::optional<std::string> bytes = ReadFile(file.location);
  if (!bytes) {
    Log::Error("Can't read {}", file.location.string());
    return std::nullopt;
  }
  AssetFile result{file.name, std::make_shared<const std::string>(std::move(*bytes))};
  file.bytes = result.bytes;
  return result;
}

std::vector<std::string> LayeredAssets::List() const {
  std::unordered_map<std::string_view, std::string_view> nameByKey;
  for (const auto& set : mounted) {
    for (const auto& [key, file] : set.second) nameByKey.try_emplace(key, file.name);
  }
  // Names already present stay, so each key lists the file that Read would give. The views point
  // into the indexes, which don't change here.
  for (const auto& [key, file] : onDisk) nameByKey.try_emplace(key, file.name);

  std::vector<std::string> paths;
  paths.reserve(nameByKey.size());
  for (const auto& [key, name] : nameByKey) paths.emplace_back(ResourcePathOf(name));
  std::ranges::sort(paths);
  return paths;
}

void LayeredAssets::Mount(const std::string& set, std::vector<AssetFile> files) {
  Index<AssetFile>& index = mounted[set];
  for (AssetFile& file : files) {
    // The key must be made before the file, and its name with it, is moved away. Mounting to a set
    // again adds to it and replaces files of the same key.
    std::string key = KeyOf(file.name);
    index.insert_or_assign(std::move(key), std::move(file));
  }
}

const AssetFile* LayeredAssets::FindMounted(const std::string& key) const {
  for (const auto& [set, index] : mounted) {
    // The pointer leads into the index, so it must not be kept across a Mount; Read copies the
    // file at once.
    if (const auto entry = index.find(key); entry != index.end()) return &entry->second;
  }
  return nullptr;
}

}  // namespace ilyra
