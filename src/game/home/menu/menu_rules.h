// The arithmetic of the menu bar, apart from the component that shows it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/ticks.h"

namespace ilyra {

// The home scene's ads chest comes back this long after it was last offered, and only from this level on.
inline constexpr Ticks kHometopAdsCooldown = 30 * kTicksPerMinute;
inline constexpr int kAdsLevel = 10;

// The SP counter grows to the right; each digit beyond the first moves it `digitSpace` to the left.
inline Vec2 CrystalPosition(Vec2 base, size_t characters, float digitSpace) {
  const float extra = characters > 0 ? static_cast<float>(characters - 1) : 0;
  return {base.x - extra * digitSpace, base.y};
}

// The seconds from `now` to the UTC ticks written in `stored`; negative once they have passed. Nothing for a text that
// is not a whole number.
std::optional<double> AdsWaitSeconds(std::string_view stored, Ticks now);

}  // namespace ilyra
