#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {

// What the item and weapon icons share. An icon stretches over the object it is put under.
class IconUI : public Component {
  ILYRA_COMPONENT(IconUI, Component);

 public:
  static constexpr int kMostStars = 5;

  Ref<Image> imageIcon;

 protected:
  // With `guard`, a picture that arrives while the icon is inactive is dropped.
  void ShowPicture(const std::string& path, bool isRaycastTarget, bool guard);
  // Shows that many stars, and the frame of that rarity. Tells whether there is such a badge.
  bool ShowStars(int star);
  void HideStars();

 private:
  // By the number of stars, from one; the frames from none.
  std::array<Ref<Object>, kMostStars> imageStar;
  std::array<PictureRef, kMostStars + 1> frames;
  Ref<Image> imageFrame;
  std::string wantedPicture;
};

class ItemIconUI : public IconUI {
  ILYRA_COMPONENT(ItemIconUI, IconUI);

 public:
  static constexpr const char* PATH_ASSET = "ItemIcon/ui_itemicon";
  static constexpr const char* ITEM_ICON = "ItemIcon/";

  // A count below 0 is not shown.
  void Setup(const ItemData& item, int count = -1, bool setIconRaycastTarget = false, bool guard = false);

  Ref<Text> textCount;
  std::optional<ItemData> itemData;
};

class WeaponIconUI : public IconUI {
  ILYRA_COMPONENT(WeaponIconUI, IconUI);

 public:
  static constexpr const char* PATH_SMALL = "WeaponIcon_S/ui_weaponicon_S";
  static constexpr const char* WEAPON_ICON_S = "WeaponIcon_S/";
  static constexpr const char* WEAPON_ICON = "WeaponIcon/";

  // A level below 0 is not shown. The icon may be set up again with another weapon.
  virtual void Setup(const WeaponData& weapon, int level = -1, bool setIconRaycastTarget = false,
                     bool ignoreStar = false, bool ignoreElement = false, bool guard = false);

  const WeaponData* weaponData = nullptr;

 private:
  void ShowElement(IlyraElement element);

  bool isSmallIcon = true;
  Ref<Object> imageLv;
  Ref<Text> textLv;
  Ref<Image> imageElement;
  PictureRef spriteFire, spriteIce, spriteWind, spriteHoly, spriteDark;
};

}  // namespace ilyra
