#pragma once

#include "engine/render/text.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The tooltip of a held icon. Positions are on the canvas; the box stands above that point, or below it near the top.
class DescriptionUI : public IlyraUIBase {
  ILYRA_COMPONENT(DescriptionUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_description";
  static constexpr const char* COMMON_MSG_WEAPON = "COMMON_MSG_WEAPON";
  static constexpr float DESC_WIDTH = 446;
  static constexpr float DESC_HEIGHT = 90;
  static constexpr float DESC_HEIGHT_CUT = 410;
  static constexpr float DESC_HEIGHT_ADD = 46;
  // The tooltip's distances are given in halves of the canvas's height.
  static constexpr float kUnit = kCanvasSize.y / 2;

  void Setup(const ItemData& itemData, Vec2 position) { Setup(itemData.name, itemData.des, position); }
  void Setup(const WeaponData& weaponData, Vec2 position);
  void Setup(const std::string& name, const std::string& desc, Vec2 position);

  // Keeps the box on the screen sideways.
  static Vec2 UpdatePositionIfOver(Vec2 position);
  // The number of lines that the box allows for the widget's text.
  static int GetTextHeight(const Text& text);
  // The size of any info box with that text in it.
  static Vec2 BoxSize(const Text& text, float width = DESC_WIDTH);

 private:
  Ref<Object> fullInfoBg;
  Ref<Text> textName;
  Ref<Text> textDes;
};

// Shows the tooltip from a press until its release, however quickly the one follows the other.
class HeldTooltip : public Tracked {
 public:
  void Press(const Object& icon, std::string name, std::string desc);
  void Release();
  void DestroyDescriptionUI();

 private:
  Ref<DescriptionUI> descriptionUI;
  bool isPressed = false;
};

}  // namespace ilyra
