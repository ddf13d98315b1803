// The icons that show their tooltip while they are held. A button on the icon's object calls the two handlers.
#pragma once

#include "game/widgets/icons/description_ui.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {

class DescriptionItemIconUI : public ItemIconUI {
  ILYRA_COMPONENT(DescriptionItemIconUI, ItemIconUI);

 public:
  static constexpr const char* PATH_ASSET = "ItemIcon/ui_itemicon_description";

  virtual void OnPointerDown();
  virtual void OnPointerUp() { tooltip.Release(); }
  void DestroyDescriptionUI() { tooltip.DestroyDescriptionUI(); }

 private:
  HeldTooltip tooltip;
};

class DescriptionWeaponIconUI : public WeaponIconUI {
  ILYRA_COMPONENT(DescriptionWeaponIconUI, WeaponIconUI);

 public:
  static constexpr const char* PATH_ASSET = "WeaponIcon_S/ui_weaponicon_description";

  virtual void OnPointerDown();
  virtual void OnPointerUp() { tooltip.Release(); }
  void DestroyDescriptionUI() { tooltip.DestroyDescriptionUI(); }

 private:
  HeldTooltip tooltip;
};

}  // namespace ilyra
