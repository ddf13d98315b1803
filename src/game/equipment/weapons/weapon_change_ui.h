#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/record/ilyra_character_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/widgets/ilyra_infinite_scroll.h"

namespace ilyra {

class WeaponChangeUI;
class WeaponIconUI;

// What one row of the change list offers.
struct WeaponChangeUnitData {
  IlyraEquipData ilyraEquipData;
  int slotIIndex = 0;        // The slot that the row's action writes.
  int currentSlotIndex = 0;  // The slot being changed.
  int currentWeaponAtk = 0;  // Of the weapon now in that slot; 0 when it is empty.
  int type = 0;              // A `WeaponChangeUIScrollItem::EquipBtnType`.
};

// A row: take the slot's weapon off, put this one in, or swap it with the slot of the set that holds it.
class WeaponChangeUIScrollItem : public Component {
  ILYRA_COMPONENT(WeaponChangeUIScrollItem, Component);

 public:
  ILYRA_NESTED_ENUM(EquipBtnType, REMOVE, CHANGE, SWITCH);

  void Setup(const IlyraEquipData& data, int slotIndex, int targetIndex, int currentWeaponAtk, int equipBtnType);
  void OnClickRemoveBtn();
  void OnClickChangeBtn();
  void OnClickSwitchBtn();

  // Text colour, then outline colour.
  std::array<Color, 2> valueUpColor{Color{1, 0.902f, 0.557f, 1}, Color{0.494f, 0.235f, 0.043f, 1}};
  std::array<Color, 2> valueDownColor{Color{1, 0.525f, 0.521f, 1}, Color{0.988f, 0.078f, 0.105f, 1}};

 private:
  int64_t uid = 0;
  int id = 0;
  int level = 0;
  int slotIndex = 0;
  int targetIndex = 0;
  bool isClick = false;
  Ref<Object> btnChange;
  Ref<Object> btnRemove;
  Ref<Object> btnSwtich;
  Ref<Object> imageUp;
  Ref<Object> imageDown;
  Ref<Object> imageIsEquip;
  Ref<Object> icon;
  Ref<WeaponIconUI> weaponIconUI;
  Ref<Text> textName;
  Ref<Text> textAtk;
};

// Fills the rows of the change list as they scroll by.
class WeaponChangeUIItemController : public Component, public IInfiniteScrollSetup {
  ILYRA_COMPONENT(WeaponChangeUIItemController, Component);

 public:
  void OnPostSetupItems() override;
  void OnUpdateItem(int itemCount, Object& obj) override;

  int max = 0;
  Ref<WeaponChangeUI> weaponChangeUI;

 private:
  Ref<IlyraInfiniteScroll> list;
};

// Every owned weapon, for one slot of the current set, strongest first.
class WeaponChangeUI : public IlyraUIBase {
  ILYRA_COMPONENT(WeaponChangeUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_weaponchange";

  void Setup(int slotIndex);
  void SetItemObj(const IlyraEquipData& equipData, int slotIndex, int currentWeaponAtk, int type);
  const WeaponChangeUnitData& GetWeaponChangeUnitData(int idx) const { return WeaponChangeUnitDataList.at(idx); }
  void OnClickCloseBtn() override;
  void OnClickBgCloseBtn();

  // Builds the list's entries for a slot of the player's current set.
  static std::vector<WeaponChangeUnitData> BuildEntries(int slotIndex);

 private:
  void OnDisable() override;
  Routine SetupScrollItem();
  void OnChangeWeapon();

  Ref<WeaponChangeUIItemController> weaponChangeUIItemController;
  Ref<IlyraInfiniteScroll> list;
  int currentSlotIndex = 0;
  std::vector<WeaponChangeUnitData> WeaponChangeUnitDataList;
  RoutineHandle buildRoutine;
  EventSubscriptions events;
};

}  // namespace ilyra
