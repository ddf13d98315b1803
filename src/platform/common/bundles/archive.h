#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/asset_source.h"

namespace ilyra {

// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

// A zip archive of the files. The same files always give the same bytes. Throws `std::runtime_error` on failure.
std::string Zip(const std::vector<AssetFile>& files);

// Nothing when the archive is broken or its files come to more than `maxBytes`.
std::optional<std::vector<AssetFile>> Unzip(std::string_view archive, size_t maxBytes);

}  // namespace ilyra
