/*
 * Moves the staff roll to RollingPos over RollingTime and calls the close handler when the
 * movement is complete.
 */
#include "game/story/replay/ed_staff_roll_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(EdStaffRollUI) {
  FIELD(rect);
  FIELD(RollingPos);
  FIELD(RollingTime);
}

void EdStaffRollUI::Setup() {
  Tween::MoveY(*rect, RollingPos, RollingTime).OnComplete({this, &EdStaffRollUI::OnClickCloseBtn});
}

}  // namespace ilyra
