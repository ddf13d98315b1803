#pragma once

#include <cstdint>

namespace ilyra {

// A UTC time in steps of 100 ns since 0001-01-01, or a span of such steps.
using Ticks = int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

constexpr Ticks TicksFromUnixSeconds(int64_t seconds) { return kUnixEpochTicks + seconds * kTicksPerSecond; }
constexpr int64_t ToUnixSeconds(Ticks time) { return (time - kUnixEpochTicks) / kTicksPerSecond; }
constexpr double TotalSeconds(Ticks span) { return static_cast<double>(span) / kTicksPerSecond; }

}  // namespace ilyra
