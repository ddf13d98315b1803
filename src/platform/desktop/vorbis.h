#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ilyra {

// Sound is mixed as interleaved stereo at this rate, in floating point, full scale being 1. Sounds that pile up beyond
// full scale are brought back below it as the mix is finished, rather than being clipped on the way.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;
using Samples = std::vector<float>;

// Looks at the first bytes only.
bool IsOggVorbis(std::string_view file);
// In the format of the mix. Nothing when the file is broken or lasts longer than `longestSeconds`.
std::optional<Samples> DecodeVorbis(std::string_view file, double longestSeconds);

}  // namespace ilyra
