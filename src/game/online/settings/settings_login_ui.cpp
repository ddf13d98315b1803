/*
 * Hands the player's answer to one of two callbacks and closes. Both buttons share isAnswered, so
 * just the first tap on either counts; Setup has to come before it.
 */
#include "game/online/settings/settings_login_ui.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(SettingsLoginUI) {
  HANDLER(OnClickYes);
  HANDLER(OnClickNo);
}

void SettingsLoginUI::Setup(Callback<> yes, Callback<> no) {
  btnYesCallback = std::move(yes);
  btnNoCallback = std::move(no);
}

void SettingsLoginUI::OnClickYes() {
  if (std::exchange(isAnswered, true)) return;
  btnYesCallback();
  Base::OnClickCloseBtn();
}

void SettingsLoginUI::OnClickNo() {
  if (std::exchange(isAnswered, true)) return;
  btnNoCallback();
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
