#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// A line of the rates window.
class ChestProportionUIItem : public Component {
  ILYRA_COMPONENT(ChestProportionUIItem, Component);

 public:
  static constexpr float GLOW_BG_HEIGHT = 65;

  void SetTitleText(const std::string& text, bool activeGlow);
  void SetTitleTextSmall(const std::string& text, float size);
  void SetupDoubleText(const std::string& left, const std::string& right);
  void SetupDoubleText2(const std::string& left, const std::string& right, float size);
  float GetTextWith(const Text& text) const;

 private:
  Ref<Text> textTitle;
  Ref<Text> textItemName;
  Ref<Text> textPercent;
  Ref<Object> imgGlowBg;
};

// The chances of a chest: of each star rank, the pity count with what it draws from, and every reward's own.
class ChestProportionUI : public IlyraUIBase {
  ILYRA_COMPONENT(ChestProportionUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_chestProportion";
  ILYRA_NESTED_ENUM(TextType, TITLE, SMALL, DOUBLE_TYPE_A, DOUBLE_TYPE_B);

  void Setup(int groupId);
  void AddUnitText(TextType type, const std::vector<std::string>& texts, bool activeGlow);
  void AddUnitLine();

 private:
  Routine StartSetup();

  int groupId = 0;
  Ref<Object> grid;
  Ref<ChestProportionUIItem> uiItem;
  Ref<Object> uiItemline;
  Language nowLanguage = Language::Default;
};

}  // namespace ilyra
