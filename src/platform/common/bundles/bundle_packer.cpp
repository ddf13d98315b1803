/*
 * Turns a content tree into bundle archives and the index that describes them. Files are first
 * grouped by top folder, then each group is zipped, written and entered with its size and hash.
 * The group's XML is searched for paths of existing resources, which become the dependencies.
 */
#include "platform/common/bundles/bundle_packer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/common/bundles/archive.h"
#include "platform/common/file_operations.h"

namespace ilyra {
namespace {

// Every word that is a resource path counts, wherever it stands: in a field, a parameter's default or a key.
void AddNamedBundles(std::string_view xml, const AssetSource& content, BundleNames& names) {
  constexpr std::string_view kSeparators = " \t\r\n\"'=;:#()<>";
  while (!xml.empty()) {
    const std::string_view word = xml.substr(0, xml.find_first_of(kSeparators));
    // In icon="art/star.png" the words are icon and art/star.png. The first has no folder, and the
    // second names "art" if that resource exists.
    if (std::string bundle = BundleOf(word); !bundle.empty() && content.Exists(word)) names.insert(std::move(bundle));
    // The separator goes with the word, but the last word may have none after it, hence the limit.
    xml.remove_prefix(std::min(xml.size(), word.size() + 1));
  }
}

// A `std::system_error` is a `std::runtime_error`, so callers need to catch only that one.
void Write(const std::filesystem::path& path, std::string_view bytes) {
  if (const std::error_code error = ReplaceFile(path, bytes))
    throw std::system_error(error, "Can't write " + path.string());
}

}  // namespace

BundleIndex PackBundles(const AssetSource& content, const std::filesystem::path& folder) {
  std::map<std::string, std::vector<AssetFile>> filesByBundle;
  for (const std::string& path : content.List()) {
    const std::string bundle = BundleOf(path);
    if (bundle.empty()) continue;
    std::optional<AssetFile> file = content.Read(path);
    if (!file) throw std::runtime_error("Can't read " + path);
    filesByBundle[bundle].push_back(std::move(*file));
  }

  BundleIndex index;
  for (const auto& [bundle, files] : filesByBundle) {
    const std::string archive = Zip(files);
    Write(folder / BundleIndex::ArchiveName(bundle), archive);
    BundleEntry& entry = index.bundles[bundle] = {archive.size(), Sha256(archive)};
    for (const AssetFile& file : files) {
      if (file.name.ends_with(".xml")) AddNamedBundles(*file.bytes, content, entry.dependencies);
    }
    // A bundle's XML usually names its own resources too, which is no dependency.
    entry.dependencies.erase(bundle);
  }
  // Written last, so a failure while packing an archive leaves no new index that lists it.
  Write(folder / BundleIndex::kFileName, index.ToText());
  return index;
}

}  // namespace ilyra
