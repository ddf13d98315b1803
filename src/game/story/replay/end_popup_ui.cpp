/*
 * Shows one popup as two pages in turn: Setup fills the same picture and texts for the page it is
 * given, and the close button either calls it again for the second page or closes the popup.
 */
#include "game/story/replay/end_popup_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(EndPopupUI) {
  FIELD(imgBanner);
  FIELD(spriteBanner);
  FIELD(txtMsgUp);
  FIELD(txtMsgDown);
  FIELD(txtMsgProducer);
}

void EndPopupUI::Setup(Page p_type) {
  page = p_type;
  const bool isFirst = page == Page::CLEAR_STAGE;
  imgBanner->picture = spriteBanner.at(static_cast<size_t>(page));
  txtMsgUp->text = L(isFirst ? "END_POPUP_UI_MSG1" : "END_POPUP_UI_MSG3", true);
  txtMsgDown->text = L(isFirst ? "END_POPUP_UI_MSG2" : "END_POPUP_UI_MSG4", true);
  // Emptied on the second page, or the producer line would stay from the first.
  txtMsgProducer->text = isFirst ? L("END_POPUP_UI_PRODUCER", true) : "";
}

void EndPopupUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  if (page == Page::CLEAR_STAGE) return Setup(Page::AFTER_CLEAR);
  UIManager::instance().CloseUI(&object());
}

}  // namespace ilyra
