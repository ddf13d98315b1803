/*
 * Opens and closes what hangs on the menu bar's buttons. Each toggle describes its target by
 * member pointers and strings, and TogglePanel or ToggleScreen does the work for that description.
 * Both go through CloseAll before opening, and isLoading, set before a load and cleared first
 * thing in its callback, turns away further taps meanwhile.
 */
#include "game/home/menu/menu_sub_screens.h"

#include "game/equipment/shop/shop_ui.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/analytics/click_events.h"
#include "game/services/analytics/ilyra_analytics_manager.h"

namespace ilyra {
namespace {

constexpr std::string_view kSoundOpen = IlyraUIBase::SOUNDFX_BTN_SOUND_OPEN;
constexpr std::string_view kSoundClick = IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK;

void LogClick(std::string_view name) { IlyraAnalyticsManager::LogAdEvent(ClickEventType::Front, name); }

}  // namespace

void MenuSubScreens::ToggleCharacter() {
  TogglePanel({&MenuSubScreens::uiCharacter, &Paths::character, ClickFrontMenuType::Front_Char_Click});
}

void MenuSubScreens::TogglePartner() {
  TogglePanel({&MenuSubScreens::uiPartner, &Paths::partner, ClickFrontMenuType::Front_Party_Click});
}

void MenuSubScreens::ToggleEquip() {
  TogglePanel({&MenuSubScreens::uiEquip, &Paths::equip, ClickFrontMenuType::Front_Weap_Click});
}

void MenuSubScreens::ToggleBag() {
  ToggleScreen({&MenuSubScreens::uiBag, PATH_BAG, kSoundOpen, ClickFrontMenuType::Front_Bag_Click});
}

// With no sound and no analytics name, the story menu opens and closes silently and is not logged.
void MenuSubScreens::ToggleStory() { ToggleScreen({&MenuSubScreens::uiStory, PATH_STORY, {}, {}}); }

void MenuSubScreens::ToggleShop(bool isBattleBoss) {
  ToggleScreen({&MenuSubScreens::uiShop, PATH_SHOP, kSoundOpen, ClickFrontMenuType::Front_Shop_Click,
                [isBattleBoss](IlyraUIBase& opened) {
                  // The callback gets the screen as its base type; the shop's own call needs the
                  // cast.
                  if (auto* shop = dynamic_cast<ShopUI*>(&opened)) shop->IsBattleBoss(isBattleBoss);
                }});
}

void MenuSubScreens::TogglePanel(const PanelKind& kind) {
  if (isLoading) return;
  MenuPanel* panel = (this->*kind.panel).get();
  if (panel && panel->IsOpen()) {
    // A tap on the open panel ends here, so CloseAll is not needed and the other panels are left
    // as they are.
    panel->Close();
    PlaySound(kSoundClick);
    return;
  }
  CloseAll();
  // Already loaded by an earlier tap: it was only closed, so it opens without another load.
  if (panel) return OpenPanel(kind);
  isLoading = true;
  // `kind` is captured by value, since the caller's description is a temporary that is gone when
  // the load ends.
  ResourceManager::instance().LoadObject<MenuPanel>(paths.*kind.path, {this, [this, kind](MenuPanel* loaded) {
                                                                         isLoading = false;
                                                                         if (!loaded) return;
                                                                         loaded->object().SetActive(false);
                                                                         loaded->object().SetParent(panelParent.get());
                                                                         this->*kind.panel = loaded;
                                                                         // The new panel is stored before this, so it is
                                                                         // closed along with the others and OpenPanel starts
                                                                         // from a closed one.
                                                                         CloseAll();
                                                                         OpenPanel(kind);
                                                                       }});
}

void MenuSubScreens::OpenPanel(const PanelKind& kind) {
  (this->*kind.panel)->Open();
  LogClick(kind.analytics);
  PlaySound(kSoundOpen);
}

void MenuSubScreens::ToggleScreen(const ScreenKind& kind) {
  if (isLoading) return;
  // A reference to the member itself, so that CloseScreen can clear it.
  Ref<IlyraUIBase>& screen = this->*kind.screen;
  if (OpenOrNull(screen)) {
    if (!kind.openSound.empty()) PlaySound(kSoundClick);
    return CloseScreen(screen);
  }
  // A screen's sound plays at the tap, before the load; a panel's plays in OpenPanel, once it is
  // open.
  if (!kind.openSound.empty()) PlaySound(kind.openSound);
  CloseAll();
  isLoading = true;
  UIManager::instance().OpenUI<IlyraUIBase>(kind.path, {this, [this, kind](IlyraUIBase* opened) {
                                                          isLoading = false;
                                                          if (!opened) return;
                                                          this->*kind.screen = opened;
                                                          // Callable for every kind, because ScreenKind gives
                                                          // `setup` a default that does nothing.
                                                          kind.setup(*opened);
                                                          if (!kind.analytics.empty()) LogClick(kind.analytics);
                                                        }});
}

void MenuSubScreens::OpenSettings() {
  if (isLoading) return;
  CloseAll();
  PlaySound(kSoundOpen);
  isLoading = true;
  // The settings screen is not kept in a member, so CloseAll doesn't close it and a second tap
  // doesn't toggle it.
  UIManager::instance().OpenUI<IlyraUIBase>(PATH_SETTINGS, {this, [this](IlyraUIBase* opened) {
                                                              isLoading = false;
                                                              if (opened)
                                                                LogClick(ClickFrontMenuType::Front_Menu_Click);
                                                            }});
}

void MenuSubScreens::CloseAll() {
  for (MenuPanel* panel : {uiCharacter.get(), uiPartner.get(), uiEquip.get()}) {
    // Panels not loaded yet are null. Loaded ones are closed but kept, while the screens below are
    // closed and forgotten.
    if (panel) panel->Close();
  }
  CloseScreen(uiStory);
  CloseScreen(uiBag);
  CloseScreen(uiShop);
}

void MenuSubScreens::CloseScreen(Ref<IlyraUIBase>& screen) {
  if (IlyraUIBase* open = OpenOrNull(screen)) UIManager::instance().CloseUI(&open->object());
  // Cleared even if the screen was already closed by other means, so no stale reference stays
  // behind.
  screen = nullptr;
}

}  // namespace ilyra
