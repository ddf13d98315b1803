/*
 * Gives screens their shared behaviour: close and open handlers that content can call, and a
 * switch for all controls at once. Opening and closing go through the UI manager, whose stack also
 * decides whether a screen is open.
 */
#include "game/framework/screens/ilyra_ui_base.h"

#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(IlyraUIBase) {
  FIELD(CanReturnBtnClose);
  HANDLER(OnClickCloseBtn);
  HANDLER(OnClickOpenUI);
}

void IlyraUIBase::Awake() {
  uiObject = &object();
  // Looked up only here, so a canvas group added later is not picked up.
  baseCanvasGroup = object().GetComponent<CanvasGroup>();
}

void IlyraUIBase::OnClickCloseBtn() { UIManager::instance().CloseUI(&object(), {}, transferEffect); }

void IlyraUIBase::OnClickOpenUI(const std::string& path) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  UIManager::instance().OpenUI(path);
}

void IlyraUIBase::SetInteractable(bool enable) {
  if (!baseCanvasGroup) return Log::Error("SetInteractable: {} has no canvas group", object().name);
  baseCanvasGroup->interactable = enable;
}

bool IlyraUIBase::IsOpen() const {
  return std::ranges::count(UIManager::instance().UiDataList(), this, &Ref<IlyraUIBase>::get) > 0;
}

}  // namespace ilyra
