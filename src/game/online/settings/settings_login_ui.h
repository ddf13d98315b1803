#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Asks before the browser opens for a sign-in. Closed by the back key, it answers neither way.
class SettingsLoginUI : public IlyraUIBase {
  ILYRA_COMPONENT(SettingsLoginUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_settings_login";

  void Setup(Callback<> yes, Callback<> no);
  void OnClickYes();
  void OnClickNo();

  Callback<> btnYesCallback;
  Callback<> btnNoCallback;
};

}  // namespace ilyra
