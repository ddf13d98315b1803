/*
 * Builds the name of a tap attack clip from her element and the combo step, and hashes it into an
 * animator state.
 */
#include "game/combat/heroine/heroine_clips.h"

#include <fmt/format.h>

namespace ilyra {
namespace {

std::string_view ClipVariant(IlyraElement element) {
  switch (element) {
    case IlyraElement::fire:
      return "fire";
    // The clip names say water for ice, so step 2 gives `anim_ilyra_water_tapatk_2`.
    case IlyraElement::ice:
      return "water";
    case IlyraElement::wind:
      return "wind";
    case IlyraElement::holy:
      return "holy";
    case IlyraElement::dark:
      return "dark";
    default:
      return "none";
  }
}

}  // namespace

int heroine_clips::TapAtk(IlyraElement element, int step) {
  return StateHash(fmt::format("anim_ilyra_{}_tapatk_{}", ClipVariant(element), step));
}

}  // namespace ilyra
