#pragma once

#include <array>

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// An earlier menu bar with six sub-screens, which no scene carries at present. Its character and story buttons open
// their screen, or close it when it is the one on top; its other buttons only close what is open.
class MenuUI : public Component {
  ILYRA_COMPONENT(MenuUI, Component);

 public:
  static constexpr const char* PATH_SKILL_ENHANCE = "UI/ui_skill_enhance";
  static constexpr const char* PATH_STORY = "UI/ui_menu_select_story";

  void OnClickCharacterBtn();
  void OnClickSkillBtn() { CloseAll(); }
  void OnClickEquipBtn() { CloseAll(); }
  void OnClickStoryBtn();
  void OnClickShopBtn() { CloseAll(); }
  void OnClickSettingBtn() {}

 private:
  enum Sub { Character, SkillEnhance, Equip, Story, Shop, Setting, COUNT };

  void Toggle(Sub sub, const char* path);
  void CloseAll();

  std::array<Ref<IlyraUIBase>, COUNT> subScreens;
};

}  // namespace ilyra
