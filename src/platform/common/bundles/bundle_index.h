#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ilyra {

using BundleNames = std::set<std::string, std::less<>>;

struct BundleEntry {
  size_t size = 0;
  // Of the archive, in lower-case hexadecimal.
  std::string sha256;
  BundleNames dependencies;
};

// The list of bundles, which lies beside their archives:
//   {"ui": {"size": 1234, "sha256": "...", "dependencies": ["art", "widgets"]}, ...}
struct BundleIndex {
  static constexpr std::string_view kFileName = "index.json";
  // For an archive, and for all that is in it.
  static constexpr size_t kMaxBundleBytes = 256 << 20;

  // Nothing unless every name is plain, every size within the limit and every dependency listed.
  static std::optional<BundleIndex> Parse(std::string_view text);
  static std::string ArchiveName(std::string_view bundle) { return std::string(bundle) + ".zip"; }

  std::string ToText() const;
  // Those of the bundles that are listed, with all that they depend on. Bundles may depend on each other.
  BundleNames WithDependencies(const BundleNames& names) const;

  std::map<std::string, BundleEntry, std::less<>> bundles;
};

// The bundle that a file or a resource path belongs to; empty for one outside any folder.
std::string BundleOf(std::string_view path);

}  // namespace ilyra
