#include "game/widgets/dialogs/inter_conect_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(InterConectUI) {}

void InterConectUI::OnClickCloseBtn() {
  if (auto* animator = object().GetComponent<Animator>()) animator->Play("anim_ui_inter_conect_end");
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
