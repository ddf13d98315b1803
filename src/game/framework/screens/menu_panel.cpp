/*
 * Closes a panel through its closing clip if it has one, or else at once; both ways end in
 * `OnAnimClose`.
 */
#include "game/framework/screens/menu_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(MenuPanel) { HANDLER(OnAnimClose); }

void MenuPanel::Close() {
  if (!IsOpen()) return;
  Animator* animator = object().GetComponent<Animator>();
  if (animator && animator->HasState(kCloseState)) {
    animator->Play(kCloseState);
  } else {
    OnAnimClose();
  }
}

}  // namespace ilyra
