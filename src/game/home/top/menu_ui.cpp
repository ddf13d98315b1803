/*
 * Tracks the opened sub-screens by reference, one slot per kind, and both toggling and closing go
 * by those slots.
 */
#include "game/home/top/menu_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {

ILYRA_DECLARE(MenuUI) {
  HANDLER(OnClickCharacterBtn);
  HANDLER(OnClickSkillBtn);
  HANDLER(OnClickEquipBtn);
  HANDLER(OnClickStoryBtn);
  HANDLER(OnClickShopBtn);
  HANDLER(OnClickSettingBtn);
}

void MenuUI::OnClickCharacterBtn() { Toggle(Character, PATH_SKILL_ENHANCE); }

void MenuUI::OnClickStoryBtn() { Toggle(Story, PATH_STORY); }

void MenuUI::Toggle(Sub sub, const char* path) {
  UIManager& screens = UIManager::instance();
  const auto& stack = screens.UiDataList();
  // Being on top of the stack is what counts as open: a sub-screen covered by another screen is
  // closed by CloseAll and opened anew.
  if (subScreens[sub] && !stack.empty() && stack.back().get() == subScreens[sub].get()) {
    screens.CloseCurrentUI({}, TransferEffect::FADE);
    subScreens[sub] = nullptr;
    return;
  }
  CloseAll();
  // The slot is filled by the callback, not by this call.
  screens.OpenUI<IlyraUIBase>(path, {this, [this, sub](IlyraUIBase* screen) { subScreens[sub] = screen; }});
}

void MenuUI::CloseAll() {
  for (Ref<IlyraUIBase>& screen : subScreens) {
    if (screen) UIManager::instance().CloseUI(&screen->object(), {}, TransferEffect::FADE);
    screen = nullptr;
  }
}

}  // namespace ilyra
