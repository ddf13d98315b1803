// The small pieces around the weapon screen and the bag. The two boxes that show a full text while they are held
// don't draw it: they send `EventID::ActiveWeaponUIInfoWindow`, and the weapon screen shows it.
#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/ilyra_element.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// A weapon skill: its name, the start of its description and, while held, all of it.
class WeaponSkillDesc : public Component {
  ILYRA_COMPONENT(WeaponSkillDesc, Component);

 public:
  static constexpr int DESC_MAX_LENGTH = 11;

  void Setup(bool p_HasSkill, const std::string& skillName, const std::string& skillDesc);
  void OnSkillBtnPressDown();
  void OnkillBtnPressUp();

  // What the box shows of a description: all of a short one, else its first units and "...", without backslashes.
  static std::string CutDescription(const std::string& description);
  // The box shows less than the whole description, so only a hold reads it.
  bool IsCut() const { return descCut != descFull; }

 private:
  Ref<Image> img_bg;
  Ref<Object> img_bgNoneSkill;
  Ref<Text> text_skill1Name;
  Ref<Text> text_skill1Desc;
  std::string descFull;
  std::string descCut;
  bool hasSkill = false;
  bool isDown = false;
};

// A material of the evolve layout, whose name and description show while it is held.
class WeaponEvoItemDesc : public Component {
  ILYRA_COMPONENT(WeaponEvoItemDesc, Component);

 public:
  void Setup(bool p_hasItem, std::string p_itemName, std::string p_itemDesc);
  void OnBtnPressDown();
  void OnBtnPressUp();

  std::string itemName;
  std::string itemDesc;
  bool hasItem = false;

 private:
  bool isDown = false;
};

// What an item of the bag is.
class WeaponItemInfoUI : public IlyraUIBase {
  ILYRA_COMPONENT(WeaponItemInfoUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_weapon_item_info";
  static constexpr const char* ITEMICON = "ItemIcon/";

  void Setup(int itemID);
  void OnClickCloseBtn() override;

 private:
  Ref<Text> textName;
  Ref<Text> textDes;
  Ref<Image> imageSlot;
};

// The icon of an element.
class WeaponUIElementImage : public Component {
  ILYRA_COMPONENT(WeaponUIElementImage, Component);

 public:
  void SetImageElement(IlyraElement element);

 private:
  Ref<Image> image;
};

}  // namespace ilyra
