/*
 * Reads, checks and writes the list of bundles, and answers questions about it. Parsing first
 * checks the JSON's shape, then converts it, then checks names, sizes and dependencies, so a
 * caller gets a complete index or nothing. The walk over dependencies and the mapping from a path
 * to its bundle are what packing and mounting build on.
 */
#include "platform/common/bundles/bundle_index.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/strings.h"

namespace ilyra {

// Reading an entry throws when one of these fields is absent, which `Parse` turns into an empty
// result.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BundleEntry, size, sha256, dependencies)

namespace {

// A name becomes part of a file's path or of a web address.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == std::string_view::npos;
}

// Only a whole number of bytes can be taken as a size: converting a negative or fractional one, or one beyond any size,
// is undefined.
bool HasByteCounts(const nlohmann::json& json) {
  return json.is_object() && std::all_of(json.begin(), json.end(), [](const nlohmann::json& entry) {
           const auto size = entry.find("size");
           return entry.is_object() && size != entry.end() && size->is_number_unsigned();
         });
}

}  // namespace

std::optional<BundleIndex> BundleIndex::Parse(std::string_view text) {
  BundleIndex index;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!HasByteCounts(json)) return std::nullopt;
    json.get_to(index.bundles);
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  // This can be checked only once all bundles are read, since a dependency may stand later in the
  // list than the bundle that needs it.
  const auto isListed = [&](const std::string& name) { return index.bundles.contains(name); };
  for (const auto& [name, entry] : index.bundles) {
    if (!IsPlainName(name) || entry.size > kMaxBundleBytes) return std::nullopt;
    if (!std::ranges::all_of(entry.dependencies, isListed)) return std::nullopt;
  }
  return index;
}

std::string BundleIndex::ToText() const { return nlohmann::json(bundles).dump(2) + '\n'; }

BundleNames BundleIndex::WithDependencies(const BundleNames& names) const {
  BundleNames found;
  std::vector<std::string> open(names.begin(), names.end());
  while (!open.empty()) {
    const auto entry = bundles.find(open.back());
    open.pop_back();
    // A name already found is not expanded again, which ends the walk when "ui" needs "art" and
    // "art" needs "ui". Unlisted names are dropped.
    if (entry == bundles.end() || !found.insert(entry->first).second) continue;
    open.insert(open.end(), entry->second.dependencies.begin(), entry->second.dependencies.end());
  }
  return found;
}

std::string BundleOf(std::string_view path) {
  const size_t slash = path.find('/');
  // "UI/icons/star.png" gives "ui", while "readme.txt" has no slash and gives an empty name.
  return slash == std::string_view::npos ? "" : ToLower(path.substr(0, slash));
}

}  // namespace ilyra
