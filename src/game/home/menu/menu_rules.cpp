/*
 * Turns a stored time into the seconds left until it.
 */
#include "game/home/menu/menu_rules.h"

#include <charconv>

namespace ilyra {

std::optional<double> AdsWaitSeconds(std::string_view stored, Ticks now) {
  Ticks next = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), next);
  // Trailing characters, a number too large for Ticks and an empty text give nothing.
  if (error != std::errc() || end != stored.data() + stored.size() || stored.empty()) return std::nullopt;
  return static_cast<double>(next - now) / kTicksPerSecond;
}

}  // namespace ilyra
