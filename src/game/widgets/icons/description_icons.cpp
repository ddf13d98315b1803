#include "game/widgets/icons/description_icons.h"

#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"

namespace ilyra {

ILYRA_DECLARE(DescriptionItemIconUI) {
  HANDLER(OnPointerDown);
  HANDLER(OnPointerUp);
}

void DescriptionItemIconUI::OnPointerDown() {
  if (itemData) tooltip.Press(object(), itemData->name, itemData->des);
}

ILYRA_DECLARE(DescriptionWeaponIconUI) {
  HANDLER(OnPointerDown);
  HANDLER(OnPointerUp);
}

void DescriptionWeaponIconUI::OnPointerDown() {
  if (weaponData) tooltip.Press(object(), weaponData->name, L(DescriptionUI::COMMON_MSG_WEAPON));
}

}  // namespace ilyra
