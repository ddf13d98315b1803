// What the menu bar's buttons open: three panels that open and close in place (character, partners, equipment) and
// three screens it keeps track of (bag, story menu, shop), so that one tap opens and the next closes, and opening one
// closes the others.
//
// Panels are loaded from their paths on first use and kept under the menu bar. While a panel or screen is loading,
// every other tap on these buttons is ignored; a load that fails is logged by the loader, leaves nothing open, and the
// next tap tries again.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/framework/screens/menu_panel.h"

namespace ilyra {

class MenuSubScreens : public Tracked {
 public:
  static constexpr const char* PATH_BAG = "UI/ui_bag";
  static constexpr const char* PATH_STORY = "UI/ui_menu_select_story";
  static constexpr const char* PATH_SHOP = "UI/ui_shop";
  static constexpr const char* PATH_SETTINGS = "UI/ui_settings";

  struct Paths {
    std::string character;
    std::string partner;
    std::string equip;
  };
  void Setup(Paths newPaths, Object& newPanelParent) {
    paths = std::move(newPaths);
    panelParent = &newPanelParent;
  }

  void ToggleCharacter();
  void TogglePartner();
  void ToggleEquip();
  void ToggleBag();
  void ToggleStory();
  // The shop is told whether a boss is being fought.
  void ToggleShop(bool isBattleBoss);
  void OpenSettings();
  void CloseAll();

  bool IsBusy() const { return isLoading; }
  MenuPanel* Character() const { return uiCharacter.get(); }
  MenuPanel* Partner() const { return uiPartner.get(); }
  MenuPanel* Equip() const { return uiEquip.get(); }
  // A screen closed by other means counts as none.
  IlyraUIBase* Bag() const { return OpenOrNull(uiBag); }
  IlyraUIBase* Story() const { return OpenOrNull(uiStory); }
  IlyraUIBase* Shop() const { return OpenOrNull(uiShop); }

 private:
  struct PanelKind {
    Ref<MenuPanel> MenuSubScreens::*panel;
    std::string Paths::*path;
    std::string_view analytics;
  };
  struct ScreenKind {
    Ref<IlyraUIBase> MenuSubScreens::*screen;
    const char* path;
    std::string_view openSound;
    std::string_view analytics;
    std::function<void(IlyraUIBase& opened)> setup = [](IlyraUIBase&) {};
  };

  void TogglePanel(const PanelKind& kind);
  void OpenPanel(const PanelKind& kind);
  void ToggleScreen(const ScreenKind& kind);
  void CloseScreen(Ref<IlyraUIBase>& screen);
  static IlyraUIBase* OpenOrNull(const Ref<IlyraUIBase>& screen) {
    return screen && screen->IsOpen() ? screen.get() : nullptr;
  }

  Paths paths;
  Ref<Object> panelParent;
  Ref<MenuPanel> uiCharacter;
  Ref<MenuPanel> uiPartner;
  Ref<MenuPanel> uiEquip;
  Ref<IlyraUIBase> uiStory;
  Ref<IlyraUIBase> uiBag;
  Ref<IlyraUIBase> uiShop;
  bool isLoading = false;
};

}  // namespace ilyra
