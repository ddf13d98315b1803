#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ilyra {

// Sound is mixed as interleaved 16-bit stereo at this rate.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;
using Samples = std::vector<int16_t>;

// Looks at the first bytes only.
bool IsOggVorbis(std::string_view file);
// In the format of the mix. Nothing when the file is broken or lasts longer than `longestSeconds`.
std::optional<Samples> DecodeVorbis(std::string_view file, double longestSeconds);

}  // namespace ilyra
