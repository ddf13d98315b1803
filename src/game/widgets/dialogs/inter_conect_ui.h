#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Covers the game while an ad or a service is awaited. Its opener closes it.
class InterConectUI : public IlyraUIBase {
  ILYRA_COMPONENT(InterConectUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_inter_conect";

  void OnClickCloseBtn() override;
};

}  // namespace ilyra
