#pragma once

#include <filesystem>

#include "engine/host/asset_source.h"
#include "platform/common/bundles/bundle_index.h"

namespace ilyra {

// Writes one archive for each top folder of the content, and their index. A bundle depends on those whose resources
// its XML files name. Throws `std::runtime_error` when something can't be read or written.
BundleIndex PackBundles(const AssetSource& content, const std::filesystem::path& folder);

}  // namespace ilyra
