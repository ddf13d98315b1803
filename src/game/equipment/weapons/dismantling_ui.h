#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/record/ilyra_character_data.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// One gain of a dismantled weapon.
class DismantlingUiUnit : public Component {
  ILYRA_COMPONENT(DismantlingUiUnit, Component);

 public:
  void SetupSp(int count);
  void Setup(const ItemData& p_itemData, int count);

 private:
  Ref<Text> textItemName;
  Ref<Text> textItemCount;
  Ref<Object> itemPos;
  std::optional<ItemData> itemData;
};

// Pays out a weapon that has just been taken from the player's record, and lists what it gave.
class DismantlingUI : public IlyraUIBase {
  ILYRA_COMPONENT(DismantlingUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_dismantling";

  void Setup(const WeaponData& p_weaponData, IlyraEquipData p_ilyraEquipData);
  void OnClickCloseBtn() override;

 private:
  Routine StartSetUI();

  Ref<DismantlingUiUnit> unit;
  Ref<Object> content;
  Ref<Button> btnConfirm;
  const WeaponData* weaponData = nullptr;
  IlyraEquipData ilyraEquipData;
};

}  // namespace ilyra
