#include "game/widgets/icons/icon_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {

ILYRA_DECLARE(IconUI) {
  FIELD(imageIcon);
  FIELD(imageStar);
  FIELD(frames);
  OPTIONAL_FIELD(imageFrame);
}

void IconUI::ShowPicture(const std::string& path, bool isRaycastTarget, bool guard) {
  wantedPicture = path;
  const auto show = [=, this](const Asset& asset) {
    if (!asset.picture()) return Log::Error("LoadObject<T>: load error, path={}", path);
    if (path != wantedPicture || (guard && !object().IsActiveInHierarchy())) return;
    imageIcon->picture = asset.picture();
    imageIcon->raycastTarget = isRaycastTarget;
  };
  ResourceManager::instance().Load(path, {this, show});
}

bool IconUI::ShowStars(int star) {
  if (star < 1 || star > kMostStars) return false;
  imageStar[star - 1]->SetActive(true);
  if (imageFrame) imageFrame->picture = frames[star];
  return true;
}

void IconUI::HideStars() {
  for (Object* badge : imageStar) badge->SetActive(false);
  if (imageFrame) imageFrame->picture = frames[0];
}

ILYRA_DECLARE(ItemIconUI) { OPTIONAL_FIELD(textCount); }

void ItemIconUI::Setup(const ItemData& item, int count, bool setIconRaycastTarget, bool guard) {
  itemData = item;
  if (textCount) {
    textCount->text = fmt::format("x{}", count);
    textCount->object().SetActive(count >= 0);
  }
  HideStars();
  if (item.star != 0 && !ShowStars(item.star)) Log::Error("Item's star error");
  ShowPicture(ITEM_ICON + item.icon, setIconRaycastTarget, guard);
}

ILYRA_DECLARE(WeaponIconUI) {
  FIELD(isSmallIcon);
  OPTIONAL_FIELD(imageLv);
  OPTIONAL_FIELD(textLv);
  OPTIONAL_FIELD(imageElement);
  FIELD(spriteFire);
  FIELD(spriteIce);
  FIELD(spriteWind);
  FIELD(spriteHoly);
  FIELD(spriteDark);
}

void WeaponIconUI::Setup(const WeaponData& weapon, int level, bool setIconRaycastTarget, bool ignoreStar,
                         bool ignoreElement, bool guard) {
  weaponData = &weapon;
  ShowPicture(isSmallIcon ? WEAPON_ICON_S + weapon.icon + "_S" : WEAPON_ICON + weapon.icon, setIconRaycastTarget,
              guard);
  HideStars();
  if (!ignoreStar && !ShowStars(weapon.star)) Log::Error("weaponData.star error");
  if (imageLv) {
    textLv->text = std::to_string(level);
    imageLv->SetActive(level >= 0);
  }
  if (!ignoreElement && imageElement) ShowElement(weapon.element);
}

void WeaponIconUI::ShowElement(IlyraElement element) {
  imageElement->object().SetActive(element != IlyraElement::none);
  if (element == IlyraElement::none) return;
  imageElement->picture =
      std::array{spriteFire, spriteIce, spriteWind, spriteHoly, spriteDark}.at(static_cast<size_t>(element));
}

}  // namespace ilyra
