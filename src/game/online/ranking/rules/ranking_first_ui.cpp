/*
 * Lets the close button answer once: the first tap sets isAnswered, runs the callback and closes
 * the screen; later taps return.
 */
#include "game/online/ranking/rules/ranking_first_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(RankingFirstUI) {}

void RankingFirstUI::Awake() {
  Base::Awake();
  CanReturnBtnClose = false;
}

void RankingFirstUI::OnClickCloseBtn() {
  if (std::exchange(isAnswered, true)) return;
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  m_cb();
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
