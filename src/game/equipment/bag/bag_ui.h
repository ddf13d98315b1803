#pragma once

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout.h"
#include "game/equipment/bag/bag_sorting.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

ILYRA_ENUM(BagMode, item, weapon, dismantling);
ILYRA_ENUM(WeaponInfoType, LV, ATK, RANK);

// One cell of the bag: an item with its count, a weapon with its caption, an empty cell, or a locked one that sells
// more room.
class BagUIItem : public Component {
  ILYRA_COMPONENT(BagUIItem, Component);

 public:
  void Setup(int itemId, int count);
  void Setup(const BagEquipData& data, bool dismantling, WeaponInfoType infoType);
  void DisableWeaponInfo(bool lock);
  void UpdateWeaponInfo(WeaponInfoType infoType);
  void OnItemClick();

  bool islock = false;

 private:
  void PlaceIcon(Object& icon);

  Ref<Image> image;
  Ref<Object> bglock;
  Ref<Object> weaponInfo;
  Ref<Text> textWeaponInfo;
  std::optional<BagEquipData> equipData;
  int itemID = 0;
  int itemCount = 0;
  bool isDismantlingMode = false;
};

// The player's items and the weapons outside the heroine's sets, in a grid. Its weapon tabs sort, caption and count
// the weapons against the room in the bag, and sell more room.
class BagUI : public IlyraUIBase {
  ILYRA_COMPONENT(BagUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_bag";
  static constexpr std::string_view KEY_SORT_TYPE = "ilyra_bag_ui_sort_type";
  static constexpr std::string_view KEY_WEAPON_INFO_TYPE = "ilyra_bag_ui_weapon_info_type";
  static constexpr int COUNT_FOR_YIELD = 5;

  void OnClickItemBtn();
  void OnClickWeaponBtn();
  void OnClickWeaponDestroyBtn();
  void OnClickUpdateWeaponInfoBtn();
  void OnClickDropDownBtn();
  void DropDownIndexChange(int idx);
  void OnClickAddSpaceBtn();
  void OnAddSpace();
  void OnClickCloseBtn() override;

  // The weapons that the bag lists, in the order of acquisition: those in none of the current character's sets.
  static std::vector<BagEquipData> ListedWeapons();

  Color fontColor_bag_warning{1, 0.6745098f, 0.38431373f, 1};
  Color fontColor_bag_full{1, 0.36078432f, 0.47843137f, 1};

 private:
  void Start() override;
  void OnScreenDestroyed() override;

  void SelectTab(BagMode mode);
  void ClearGrid(Vec2 cellSize);
  void BuildItemGrid();
  void BuildWeaponGrid();
  Routine ItemGrid();
  Routine WeaponGrid();
  BagUIItem& AddCell(int index);
  // An empty tab says why it is empty and how its things come: the note of that tab, or none.
  void ShowEmptyNote(bool isEmpty);
  void OnUpdateBag();

  BagMode bagMode = BagMode::item;
  SortingType sortingType = SortingType::LV_HIGH;
  WeaponInfoType weaponInfoType = WeaponInfoType::LV;
  // The names of the orders, in the language of the opening.
  std::vector<std::string> ListSortingName;
  std::vector<BagEquipData> listBagEquipData;
  std::vector<Ref<BagUIItem>> listBagUIItem;
  int maxBagUIItemSlot = 0;

  Ref<Image> buttonItem;
  Ref<Image> buttonWeapon;
  Ref<Image> buttonDestroy;
  PictureRef spriteTag_01;
  PictureRef spriteTag_02;
  Ref<Object> topBarItem;
  Ref<Object> topBarWeapon;
  Ref<Text> textSpaceItem;
  Ref<Text> textSpaceWepon;
  Ref<Dropdown> dropdown;
  Ref<Text> textWeaponInfo;
  Ref<Object> content;
  Ref<GridLayout> gridLayoutGroup;
  Ref<BagUIItem> bagUIItem;
  // One note a tab, in the order of `BagMode`.
  std::vector<Ref<Object>> emptyNotes;
  RoutineHandle weaponGridRoutine;
  RoutineHandle itemGridRoutine;
  EventSubscriptions events;
};

}  // namespace ilyra
