/*
 * Shows the bag as a grid with three tabs: items, weapons, and weapons to dismantle. A tab change,
 * a new sorting order, a purchase or an UpdateBag event ends in a rebuild: ClearGrid stops the
 * running routine and removes the cells, then a new routine adds them over several frames with
 * input off. Cells hold their own data and open the matching window when tapped; a locked cell
 * sends AddSpace, which this screen answers with the offer of more room. Sorting order and caption
 * type are kept in the host settings.
 */
#include "game/equipment/bag/bag_ui.h"

#include <cmath>

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/item_table.h"
#include "game/equipment/bag/bag_space.h"
#include "game/equipment/weapons/weapon_info_widgets.h"
#include "game/equipment/weapons/weapon_rules.h"
#include "game/equipment/weapons/weapon_ui.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr std::string_view kWeaponCellIcon = "WeaponIcon_S/ui_weaponicon_S2";
constexpr Vec2 kItemCell{110, 110};
constexpr Vec2 kWeaponCell{110, 150};
// Listed in the order of SortingType: the same index picks the name here, the dropdown entry and
// the stored setting.
constexpr std::array<std::string_view, kSortingTypeCount> kSortingNames{
    "UI_BAG_SORT_LV_HIGH",  "UI_BAG_SORT_LV_LOW",  "UI_BAG_SORT_ATK_HIGH",  "UI_BAG_SORT_ATK_LOW",
    "UI_BAG_SORT_EVO_HIGH", "UI_BAG_SORT_EVO_LOW", "UI_BAG_SORT_RARE_HIGH", "UI_BAG_SORT_RARE_LOW"};
// Must match the number of WeaponInfoType values, as it bounds the stored setting and wraps the
// caption button's cycle.
constexpr int kWeaponInfoTypeCount = 3;

}  // namespace

ILYRA_DECLARE(BagUIItem) {
  FIELD(image);
  FIELD(bglock);
  FIELD(weaponInfo);
  FIELD(textWeaponInfo);
  HANDLER(OnItemClick);
}

// The icon takes the place of the empty frame, which keeps the square at the cell's top.
void BagUIItem::PlaceIcon(Object& icon) {
  icon.SetParent(&image->object());
  image->SetEnabled(false);
}

void BagUIItem::Setup(int id, int count) {
  itemID = id;
  itemCount = count;
  weaponInfo->SetActive(false);
  const ItemData* item = FindRow<ItemTable>(id);
  // An unknown id leaves the cell in place with its empty frame, so the rest of the grid is still
  // built.
  if (!item) return Log::Error("BagUIItem::Setup: no item row, id={}", id);
  ResourceManager::instance().LoadObject<ItemIconUI>(ItemIconUI::PATH_ASSET,
                                                     {this,
                                                      [this, item](ItemIconUI* icon) {
                                                        if (!icon) return;
                                                        PlaceIcon(icon->object());
                                                        // The count is read from the cell when the icon
                                                        // arrives, while the item row is held by pointer
                                                        // from the time of the request.
                                                        icon->Setup(*item, itemCount, true, true);
                                                      }},
                                                     &object());
}

void BagUIItem::Setup(const BagEquipData& data, bool dismantling, WeaponInfoType infoType) {
  // Copied into the cell because the screen clears its own list at each rebuild. It also has to be
  // set before UpdateWeaponInfo, which does nothing without it.
  equipData = data;
  isDismantlingMode = dismantling;
  weaponInfo->SetActive(true);
  UpdateWeaponInfo(infoType);
  ResourceManager::instance().LoadObject<WeaponIconUI>(
      kWeaponCellIcon,
      {this,
       [this](WeaponIconUI* icon) {
         if (!icon || !equipData) return;
         PlaceIcon(icon->object());
         // The row pointer is used unchecked, here and in the RANK caption; ListedWeapons drops
         // weapons without a row before cells are made.
         icon->Setup(*equipData->weaponData, equipData->ilyraEquipData.level, true, false, false, true);
       }},
      &object());
}

// Sets up a cell with nothing in it. With `lock` it stands for room not bought yet, and a tap on
// it leads to the offer.
void BagUIItem::DisableWeaponInfo(bool lock) {
  weaponInfo->SetActive(false);
  islock = lock;
  bglock->SetActive(lock);
}

void BagUIItem::UpdateWeaponInfo(WeaponInfoType infoType) {
  // Item cells and blank cells have no weapon, so a caption change passes them by.
  if (!equipData) return;
  switch (infoType) {
    case WeaponInfoType::ATK:
      textWeaponInfo->text = fmt::format("ATK {}", equipData->weaponAtk);
      return;
    case WeaponInfoType::RANK:
      textWeaponInfo->text = fmt::format("RANK {}", equipData->weaponData->limitLv);
      return;
    case WeaponInfoType::LV:
      textWeaponInfo->text = fmt::format("LV {}", equipData->ilyraEquipData.level);
      return;
  }
}

// What the cell was set up with decides where a tap leads: a weapon first, then an item, then a
// lock. A free blank cell only clicks.
void BagUIItem::OnItemClick() {
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  UIManager& screens = UIManager::instance();
  if (equipData) {
    return screens.OpenUI<WeaponUI>(
        WeaponUI::PATH_ASSET, {this, [uid = equipData->ilyraEquipData.uid, mode = isDismantlingMode](WeaponUI* s) {
                                 if (s) s->Setup(uid, mode);
                               }});
  }
  if (itemID != 0) {
    return screens.OpenUI<WeaponItemInfoUI>(WeaponItemInfoUI::PATH_ASSET, {this, [id = itemID](WeaponItemInfoUI* s) {
                                                                             if (s) s->Setup(id);
                                                                           }});
  }
  if (islock) SendEvent(EventID::AddSpace);
}

ILYRA_DECLARE(BagUI) {
  FIELD(buttonItem);
  FIELD(buttonWeapon);
  FIELD(buttonDestroy);
  FIELD(spriteTag_01);
  FIELD(spriteTag_02);
  FIELD(topBarItem);
  FIELD(topBarWeapon);
  FIELD(textSpaceItem);
  FIELD(textSpaceWepon);
  FIELD(dropdown);
  FIELD(textWeaponInfo);
  FIELD(content);
  FIELD(gridLayoutGroup);
  FIELD(bagUIItem);
  FIELD(emptyNotes);
  FIELD(fontColor_bag_warning);
  FIELD(fontColor_bag_full);
  HANDLER(OnClickItemBtn);
  HANDLER(OnClickWeaponBtn);
  HANDLER(OnClickWeaponDestroyBtn);
  HANDLER(OnClickUpdateWeaponInfoBtn);
  HANDLER(OnClickDropDownBtn);
  HANDLER(DropDownIndexChange);
  HANDLER(OnClickAddSpaceBtn);
}

// Weapons in any of the current character's sets are left out, so they don't count towards the
// used space either. The list keeps the order of ListEquipData, on which the sort relies for ties.
std::vector<BagEquipData> BagUI::ListedWeapons() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraCharacterData* character = player.GetCurrentCharacterData();
  std::vector<BagEquipData> listed;
  for (const IlyraEquipData& weapon : player.ListEquipData) {
    if (character && character->IsInAnySet(weapon.uid)) continue;
    const WeaponData* row = FindRow<WeaponTable>(weapon.id);
    if (!row) {
      Log::Error("ListedWeapons: no weapon row, id={}", weapon.id);
      continue;
    }
    listed.push_back({weapon, row, WeaponAtkOrZero(*row, weapon.level)});
  }
  return listed;
}

void BagUI::Start() {
  events.Add(EventID::UpdateBag, this, &BagUI::OnUpdateBag);
  events.Add(EventID::AddSpace, this, &BagUI::OnAddSpace);
  bagMode = BagMode::item;
  sortingType = SortingTypeFromStored(host().settings.GetInt(KEY_SORT_TYPE));
  const int storedInfo = host().settings.GetInt(KEY_WEAPON_INFO_TYPE);
  // A stored number outside 0 to 2 falls back to LV instead of being cast to a value that no case
  // handles.
  weaponInfoType = storedInfo >= 0 && storedInfo < kWeaponInfoTypeCount ? static_cast<WeaponInfoType>(storedInfo)
                                                                        : WeaponInfoType::LV;
  textWeaponInfo->text = EnumName(weaponInfoType);
  BuildItemGrid();
  ListSortingName.clear();
  for (const std::string_view id : kSortingNames) ListSortingName.push_back(L(id));
  dropdown->SetOptions(ListSortingName);
  dropdown->captionText->text = ListSortingName.at(static_cast<int>(sortingType));
  // The screen opens on the item tab, where sorting has no meaning; SelectTab enables the dropdown
  // for the weapon tabs.
  dropdown->interactable = false;
}

void BagUI::OnScreenDestroyed() {
  // The routines add cells to this screen, so they are stopped before it is torn down.
  weaponGridRoutine.Kill();
  itemGridRoutine.Kill();
  events.Clear();
  Base::OnScreenDestroyed();
}

void BagUI::SelectTab(BagMode mode) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  bagMode = mode;
  buttonItem->picture = mode == BagMode::item ? spriteTag_01 : spriteTag_02;
  buttonWeapon->picture = mode == BagMode::weapon ? spriteTag_01 : spriteTag_02;
  buttonDestroy->picture = mode == BagMode::dismantling ? spriteTag_01 : spriteTag_02;
  // DropDownIndexChange builds the weapon grid without checking the tab, so the dropdown must stay
  // disabled on the item tab.
  dropdown->interactable = mode != BagMode::item;
  topBarItem->SetActive(mode == BagMode::item);
  topBarWeapon->SetActive(mode != BagMode::item);
  if (mode == BagMode::item) return BuildItemGrid();
  BuildWeaponGrid();
}

void BagUI::OnClickItemBtn() {
  if (bagMode != BagMode::item) SelectTab(BagMode::item);
}

void BagUI::OnClickWeaponBtn() {
  if (bagMode != BagMode::weapon) SelectTab(BagMode::weapon);
}

void BagUI::OnClickWeaponDestroyBtn() {
  if (bagMode != BagMode::dismantling) SelectTab(BagMode::dismantling);
}

void BagUI::ClearGrid(Vec2 cellSize) {
  // Both routines are stopped before the cells go; one left running would keep adding its cells to
  // the next grid.
  weaponGridRoutine.Kill();
  itemGridRoutine.Kill();
  DestroyRows(listBagUIItem);
  gridLayoutGroup->cellSize = cellSize;
}

void BagUI::ShowEmptyNote(bool isEmpty) {
  for (size_t i = 0; i < emptyNotes.size(); ++i) {
    // The notes are indexed by BagMode, so their order has to follow that enum, and at most the
    // shown tab's note is visible.
    emptyNotes[i]->SetActive(isEmpty && i == static_cast<size_t>(bagMode));
  }
}

void BagUI::BuildItemGrid() {
  ClearGrid(kItemCell);
  itemGridRoutine = StartRoutine(ItemGrid());
}

void BagUI::BuildWeaponGrid() {
  ClearGrid(kWeaponCell);
  listBagEquipData.clear();
  weaponGridRoutine = StartRoutine(WeaponGrid());
}

// Clones the template cell and switches the copy on. Each cell is recorded in listBagUIItem, from
// which ClearGrid destroys it later.
BagUIItem& BagUI::AddCell(int index) {
  BagUIItem& cell = Instantiate(*bagUIItem, content.get());
  cell.object().name = fmt::format("item_{}", index);
  cell.object().SetActive(true);
  listBagUIItem.emplace_back(&cell);
  return cell;
}

Routine BagUI::ItemGrid() {
  // Input stays off until the last cell is in. If a rebuild kills this routine halfway, the one
  // that replaces it turns input back on at its end.
  SetInteractable(false);
  const std::map<int, int>& items = IlyraPlayerData::instance().DicItemData;
  textSpaceItem->text = L("UI_BAG_SPACE_ITEM") + std::to_string(items.size());
  ShowEmptyNote(items.empty());
  int index = 0;
  for (const auto [id, count] : items) {
    AddCell(index).Setup(id, count);
    // Spreads the creation of cells over frames, so that a large bag doesn't hold up a single one.
    if (++index % COUNT_FOR_YIELD == 0) co_await NextFrame();
  }
  const ItemTable* table = LoadedTable<ItemTable>();
  const int rows = table ? static_cast<int>(table->listTableData.size()) : 0;
  // Pads the grid to one cell per row of the item table: with 40 rows and 12 items owned, 28 blank
  // cells follow. Without a loaded table there is no padding.
  for (; index < rows; ++index) AddCell(index).DisableWeaponInfo(false);
  SetInteractable(true);
}

Routine BagUI::WeaponGrid() {
  SetInteractable(false);
  maxBagUIItemSlot = IlyraDefineAsset::instance().bagSpaceMAX;
  const int space = IlyraPlayerData::instance().bagSpace;
  listBagEquipData = ListedWeapons();
  const int listed = static_cast<int>(listBagEquipData.size());
  textSpaceWepon->text = Format(L("UI_BAG_SPACE"), listed, space);
  ShowEmptyNote(listed == 0);
  // Warning starts at nine tenths of the space: with 100 places, 89 weapons show white, 90 to 99
  // the warning color, and 100 or more the full color.
  const int warning = static_cast<int>(std::trunc(static_cast<float>(space) * 0.9f));
  textSpaceWepon->color = listed < warning ? palette::kWhite
                          : listed < space ? fontColor_bag_warning
                                           : fontColor_bag_full;
  // Has to come before the cells are made, since they are filled in list order.
  SortBagEquipData(listBagEquipData, sortingType);

  const bool dismantling = bagMode == BagMode::dismantling;
  for (int i = 0; i < listed; ++i) {
    AddCell(i).Setup(listBagEquipData[i], dismantling, weaponInfoType);
    // Tested before `i` moves on, so the first pause comes right after cell 0, unlike in the item
    // grid.
    if (i % COUNT_FOR_YIELD == 0) co_await NextFrame();
  }
  // With 30 weapons, 50 places and a maximum of 100, cells 30 to 49 are free and 50 to 99 are
  // locked. Weapons beyond the space still get their cells from the loop above.
  for (int i = listed; i < maxBagUIItemSlot; ++i) AddCell(i).DisableWeaponInfo(i >= space);
  SetInteractable(true);
}

void BagUI::OnClickUpdateWeaponInfoBtn() {
  if (bagMode == BagMode::item) return;
  // Steps to the next caption type and wraps from 2 back to 0.
  weaponInfoType = static_cast<WeaponInfoType>((static_cast<int>(weaponInfoType) + 1) % kWeaponInfoTypeCount);
  textWeaponInfo->text = EnumName(weaponInfoType);
  host().settings.SetInt(KEY_WEAPON_INFO_TYPE, static_cast<int>(weaponInfoType));
  // Changes the captions in place, so the grid needs no rebuild; order and icons don't depend on
  // the caption type.
  for (const Ref<BagUIItem>& cell : listBagUIItem) {
    if (cell) cell->UpdateWeaponInfo(weaponInfoType);
  }
}

void BagUI::OnClickDropDownBtn() { PlaySound(SOUNDFX_BTN_SOUND_CLICK); }

void BagUI::DropDownIndexChange(int idx) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  // The raw index is stored, and SortingTypeFromStored checks it both here and when the screen
  // next opens.
  host().settings.SetInt(KEY_SORT_TYPE, idx);
  sortingType = SortingTypeFromStored(idx);
  BuildWeaponGrid();
}

void BagUI::OnClickAddSpaceBtn() { OnAddSpace(); }

// Reached from the add button and from a tap on a locked cell. After a purchase the grid is built
// again, which unlocks the new places and updates the count.
void BagUI::OnAddSpace() {
  if (bagMode == BagMode::item) return;
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  OfferBagSpace(
      {.offerText = "UI_BAG_SPACE_ADD_MSG3", .showsMaximum = true, .onBought = {this, [this] { BuildWeaponGrid(); }}});
}

void BagUI::OnUpdateBag() {
  // Run on each bag change, before the tab is looked at, so the tip state is checked on the item
  // tab too.
  TipManager::instance().CheckWeaponTipState();
  // The grid of the tab that is shown; the item tab has items to show after a dismantling too.
  if (bagMode == BagMode::item) return BuildItemGrid();
  BuildWeaponGrid();
}

void BagUI::OnClickCloseBtn() {
  // Stops the filling first, so no cells are added while the window closes.
  weaponGridRoutine.Kill();
  itemGridRoutine.Kill();
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
