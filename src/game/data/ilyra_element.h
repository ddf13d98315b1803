#pragma once

#include "engine/core/enum_names.h"

namespace ilyra {

ILYRA_ENUM(IlyraElement, none = -1, fire, ice, wind, holy, dark);

// The factor on damage. Fire beats wind, wind ice and ice fire, and each is resisted the other way round; holy and dark
// beat each other.
constexpr float ElementMultiplier(IlyraElement attacker, IlyraElement target) {
  using enum IlyraElement;
  const auto beats = [](IlyraElement a, IlyraElement b) {
    return (a == fire && b == wind) || (a == wind && b == ice) || (a == ice && b == fire) || (a == holy && b == dark) ||
           (a == dark && b == holy);
  };
  return beats(attacker, target) ? 1.5f : beats(target, attacker) ? 0.5f : 1.0f;
}

}  // namespace ilyra
