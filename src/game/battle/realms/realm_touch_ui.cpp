/*
 * The clip's events drive this screen: its start clears the end flag, its sound events play by
 * name, and its end sets the flag before closing.
 */
#include "game/battle/realms/realm_touch_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(RealmTouchUI) {
  HANDLER(OnAnimatorStart);
  HANDLER(OnAnimatorEnd);
  HANDLER(OnAnimPlaySound);
}

void RealmTouchUI::Awake() {
  IlyraUIBase::Awake();
  CanReturnBtnClose = false;
}

void RealmTouchUI::OnAnimatorEnd() {
  m_animEnd = true;
  OnClickCloseBtn();
}

void RealmTouchUI::OnAnimPlaySound(const std::string& name) { PlaySound(name); }

}  // namespace ilyra
