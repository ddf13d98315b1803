/*
 * Decides whether a control may act by climbing from its own object to the root, where one enabled
 * group that isn't interactable is enough to refuse.
 */
#include "engine/ui/control.h"

#include "engine/scene/declare.h"
#include "engine/ui/canvas_group.h"

namespace ilyra {

ILYRA_DECLARE(Control) { FIELD(interactable); }

bool Control::IsInteractable() const {
  for (const Object* above = &object(); above; above = above->parent()) {
    const auto* group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsActiveAndEnabled();
}

}  // namespace ilyra
