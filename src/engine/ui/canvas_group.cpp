/*
 * Folds a group's settings into the appearance it is given; grey can only be switched on and the
 * tap flags only off, so an inner group can't undo an outer one.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(CanvasGroup) {
  FIELD(alpha);
  FIELD(tint);
  FIELD(grey);
  FIELD(interactable);
  FIELD(blocksRaycasts);
}

void CanvasGroup::Affect(Appearance& appearance) const {
  appearance.tint = appearance.tint * tint.Faded(Clamp01(alpha));
  appearance.grey |= grey;
  appearance.interactable &= interactable;
  appearance.blocksRaycasts &= blocksRaycasts;
}

ILYRA_DECLARE(Mask) {}

}  // namespace ilyra
