#pragma once

#include <array>

#include "engine/ui/button.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Picks the display language. Closing it after a change goes through the scene that rebuilds the tables.
class LanguageUI : public IlyraUIBase {
  ILYRA_COMPONENT(LanguageUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_language";

  void OnClickLanguageBtn(int index);
  void OnClickCloseBtn() override;

 private:
  void Start() override;
  void RefreshButtons();

  std::array<Ref<Button>, kLanguageCount> btnList;
  Language nowLanguage = Language::Default;
};

}  // namespace ilyra
