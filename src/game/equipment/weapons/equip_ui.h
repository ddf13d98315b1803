#pragma once

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/menu_panel.h"
#include "game/story/tips/tip_types.h"

namespace ilyra {

// One slot of the equipment panel: its weapon and attack, or an empty frame, and a dot that says something can be
// done there.
class EquipItemUI : public Component {
  ILYRA_COMPONENT(EquipItemUI, Component);

 public:
  // `weaponData` null for an empty slot. `lv` is not shown.
  void Setup(int slotIndex, TipType p_tipType, const WeaponData* weaponData, int lv, int atk);
  void UpdateTip(TipType p_tipType);
  TipType currentTipType() const { return tipType; }

 private:
  Ref<Text> textAtk;
  Ref<Object> imageIconSword;
  Ref<Object> textValueNone;
  Ref<Object> weaponPos;
  Ref<Object> imageTip_green;
  Ref<Object> imageTip_red;
  Ref<Object> tmpIcon;
  TipType tipType = TipType::none;
};

// Tells the panel that a swipe of its strip has ended.
class EquipUIDragHandle : public Component {
  ILYRA_COMPONENT(EquipUIDragHandle, Component);

 public:
  void OnEndDrag();
};

// The five slots of the heroine's current set, and the way to the other four sets. A panel of the menu bar, which
// shows it with `Open` and hides it with `Close`; the menu bar counts it as open while it is active.
class EquipUI : public MenuPanel {
  ILYRA_COMPONENT(EquipUI, MenuPanel);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_equip";
  static constexpr float kSlideDistance = 740;

  void Open() override;
  void Close() override;

  void OnClickSetBtn(int index);
  void OnClickArrowBtn(int index);
  void OnClickEquipSlotBtn(int index);
  void OnScrollChange();

  // The swipe that changes the set; the prepared object may set others.
  float moveValueMax = 0.08f;
  float moveValueMin = -0.08f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine SetupEquipData();
  void StartRefresh();
  void Slide(float to, int add);
  Routine OnStartSetEquip(int add);
  // Puts the strip back a moment, then slides to the set as its button does. Nothing starts it.
  Routine StartSlideToSet(int index);
  void OnDragStop();
  // The chosen set's button is lit and takes no tap.
  void ShowSetButtons(int current);
  void UpdateEquipTipState();
  void OnChangeWeapon();

  std::vector<Ref<Button>> listButtonSet;
  Ref<Text> textTotalAtk;
  Ref<Image> imageElement;
  std::vector<Ref<EquipItemUI>> listEquipItemUI;
  Ref<Object> scrollBg;
  Ref<Object> rectArrowL;
  Ref<Object> rectArrowR;
  Ref<Object> scrollItemInfo;
  bool isPlay = false;
  EventSubscriptions events;
};

}  // namespace ilyra
