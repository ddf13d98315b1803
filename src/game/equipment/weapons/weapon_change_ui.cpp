/*
 * Lists the player's weapons for one slot of the current set and carries out the choice. Setup
 * starts a routine that loads the tables, turns the weapons into entries and hands their number to
 * the scroll controller, which fills row objects from them by index as the list scrolls. A tapped
 * row writes to the character's record and sends ChangeWeapon; the screen hears that event and
 * closes itself, so a row needs no link to the screen. The entries must be complete before the
 * list is set up.
 */
#include "game/equipment/weapons/weapon_change_ui.h"

#include <algorithm>

#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/weapons/weapon_rules.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

using EquipBtnType = WeaponChangeUIScrollItem::EquipBtnType;

int AtkOf(const IlyraEquipData& weapon) {
  const WeaponData* row = FindRow<WeaponTable>(weapon.id);
  return row ? WeaponAtkOrZero(*row, weapon.level) : 0;
}

}  // namespace

ILYRA_DECLARE(WeaponChangeUIScrollItem) {
  FIELD(btnChange);
  FIELD(btnRemove);
  FIELD(btnSwtich);
  FIELD(imageUp);
  FIELD(imageDown);
  FIELD(imageIsEquip);
  FIELD(icon);
  FIELD(weaponIconUI);
  FIELD(textName);
  FIELD(textAtk);
  FIELD(valueUpColor);
  FIELD(valueDownColor);
  HANDLER(OnClickRemoveBtn);
  HANDLER(OnClickChangeBtn);
  HANDLER(OnClickSwitchBtn);
}

void WeaponChangeUIScrollItem::Setup(const IlyraEquipData& data, int p_slotIndex, int p_targetIndex,
                                     int currentWeaponAtk, int equipBtnType) {
  uid = data.uid;
  id = data.id;
  level = data.level;
  slotIndex = p_slotIndex;
  targetIndex = p_targetIndex;
  isClick = false;
  const WeaponData* row = FindRow<WeaponTable>(id);
  if (!row) return Log::Error("WeaponChangeUIScrollItem::Setup: no weapon row, id={}", id);
  textName->text = row->name;
  const int atk = WeaponAtkOrZero(*row, level);
  const auto type = static_cast<EquipBtnType>(equipBtnType);
  // A CHANGE row shows how far attack would move: against a slot weapon of 300, one of 200 shows
  // 100 with the down arrow and one of 450 shows 150 with the up arrow. Equal attack shows 0 with
  // the up arrow. The other types show the plain attack and no arrow.
  const int difference = atk - currentWeaponAtk;
  const bool isDown = type == EquipBtnType::CHANGE && difference < 0;
  textAtk->text = std::to_string(type == EquipBtnType::CHANGE ? std::abs(difference) : atk);
  imageUp->SetActive(type == EquipBtnType::CHANGE && !isDown);
  imageDown->SetActive(isDown);
  btnRemove->SetActive(type == EquipBtnType::REMOVE);
  btnChange->SetActive(type == EquipBtnType::CHANGE);
  btnSwtich->SetActive(type == EquipBtnType::SWITCH);
  imageIsEquip->SetActive(type != EquipBtnType::CHANGE);
  const auto& colors = isDown ? valueDownColor : valueUpColor;
  textAtk->color = colors[0];
  textAtk->outlineColor = colors[1];
  weaponIconUI->Setup(*row, level, false, false, false, true);
}

void WeaponChangeUIScrollItem::OnClickRemoveBtn() {
  // Only the first tap after Setup counts, so the record is written and the event sent once.
  if (std::exchange(isClick, true)) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  if (IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData()) {
    character->SetEquip(slotIndex, 0);
  }
  SendEvent(EventID::ChangeWeapon);
}

void WeaponChangeUIScrollItem::OnClickChangeBtn() {
  if (std::exchange(isClick, true)) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  if (IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData()) {
    character->SetEquip(slotIndex, uid);
  }
  SendEvent(EventID::ChangeWeapon);
  TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::WEAPON_LV_UP);
}

void WeaponChangeUIScrollItem::OnClickSwitchBtn() {
  if (std::exchange(isClick, true)) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  if (IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData()) {
    // targetIndex is the slot being changed, slotIndex the slot that now holds this weapon.
    character->SwitchEquip(targetIndex, slotIndex, uid);
  }
  SendEvent(EventID::ChangeWeapon);
}

ILYRA_DECLARE(WeaponChangeUIItemController) {
  OPTIONAL_FIELD(weaponChangeUI);
  FIELD(list);
}

void WeaponChangeUIItemController::OnPostSetupItems() {
  list->onUpdateItem.push_back({this, &WeaponChangeUIItemController::OnUpdateItem});
  if (auto* view = object().GetComponentInChildren<ScrollView>()) view->bounded = true;
  // The content is made tall enough for all entries, so max must be set before this runs: 12 rows
  // at an item scale of 100 give 1200.
  list->content->size.y = list->itemScale() * static_cast<float>(max);
}

void WeaponChangeUIItemController::OnUpdateItem(int itemCount, Object& obj) {
  // Positions outside the list hide their object: with max 3, both -1 and 3 do. Past this check
  // the at() lookup stays in range.
  if (itemCount < 0 || itemCount >= max) return obj.SetActive(false);
  obj.SetActive(true);
  const WeaponChangeUnitData& entry = weaponChangeUI->GetWeaponChangeUnitData(itemCount);
  if (auto* row = obj.GetComponent<WeaponChangeUIScrollItem>()) {
    row->Setup(entry.ilyraEquipData, entry.slotIIndex, entry.currentSlotIndex, entry.currentWeaponAtk, entry.type);
  }
}

ILYRA_DECLARE(WeaponChangeUI) {
  FIELD(weaponChangeUIItemController);
  FIELD(list);
  HANDLER(OnClickBgCloseBtn);
}

void WeaponChangeUI::Setup(int slotIndex) {
  // Setup may be called again for another slot: clearing first keeps one subscription, and killing
  // the old routine keeps two builds from filling the same list.
  events.Clear();
  events.Add(EventID::ChangeWeapon, this, &WeaponChangeUI::OnChangeWeapon);
  currentSlotIndex = slotIndex;
  buildRoutine.Kill();
  buildRoutine = StartRoutine(SetupScrollItem());
}

void WeaponChangeUI::SetItemObj(const IlyraEquipData& equipData, int slotIndex, int currentWeaponAtk, int type) {
  WeaponChangeUnitDataList.push_back({equipData, slotIndex, currentSlotIndex, currentWeaponAtk, type});
}

// The slot's own weapon comes first, as REMOVE, and the rest follow by falling attack. Say slot 1
// holds A (300), slot 3 holds B (500), and C (200) is in no slot. For slot 1 the rows are A as
// REMOVE, B as SWITCH with slotIIndex 3 and currentSlotIndex 1, then C as CHANGE with both at 1.
// Without a character the list is empty, and an empty slot gives no REMOVE row and compares
// against 0.
std::vector<WeaponChangeUnitData> WeaponChangeUI::BuildEntries(int slotIndex) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraCharacterData* character = player.GetCurrentCharacterData();
  if (!character) return {};
  std::vector<IlyraEquipData> weapons = player.ListEquipData;
  std::ranges::sort(weapons, std::greater<>(), AtkOf);

  std::vector<WeaponChangeUnitData> entries;
  const IlyraCharacterData::EquipSet& set = character->CurrentEquipList();
  const int64_t uid = set.at(slotIndex);
  int currentWeaponAtk = 0;
  if (const auto held = std::ranges::find(weapons, uid, &IlyraEquipData::uid); uid != 0 && held != weapons.end()) {
    currentWeaponAtk = AtkOf(*held);
    entries.push_back({*held, slotIndex, slotIndex, currentWeaponAtk, static_cast<int>(EquipBtnType::REMOVE)});
    // Taken out so that the loop below does not list it again as SWITCH. The entry holds its own
    // copy by now; held is invalid after the erase.
    weapons.erase(held);
  }
  for (const IlyraEquipData& weapon : weapons) {
    const auto inSet = std::ranges::find(set, weapon.uid);
    if (inSet != set.end()) {
      const int holder = static_cast<int>(inSet - set.begin());
      entries.push_back({weapon, holder, slotIndex, currentWeaponAtk, static_cast<int>(EquipBtnType::SWITCH)});
    } else {
      entries.push_back({weapon, slotIndex, slotIndex, currentWeaponAtk, static_cast<int>(EquipBtnType::CHANGE)});
    }
  }
  return entries;
}

Routine WeaponChangeUI::SetupScrollItem() {
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<WeaponTable>();
  co_await tables.EnsureLoaded<WeaponStatTable>();
  WeaponChangeUnitDataList.clear();
  for (const WeaponChangeUnitData& entry : BuildEntries(currentSlotIndex)) {
    SetItemObj(entry.ilyraEquipData, entry.slotIIndex, entry.currentWeaponAtk, entry.type);
  }
  weaponChangeUIItemController->weaponChangeUI = this;
  weaponChangeUIItemController->max = static_cast<int>(WeaponChangeUnitDataList.size());
  list->Setup();
  co_await NextFrame();
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void WeaponChangeUI::OnChangeWeapon() { UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE); }

void WeaponChangeUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

void WeaponChangeUI::OnClickBgCloseBtn() {
  // During a tutorial step other than STEP_RATING a background tap does nothing; OnClickCloseBtn
  // itself has no such check.
  const TUTORIAL_STEP step = TutorialManager::instance().tutorialStep;
  if (step != TUTORIAL_STEP::NONE && step != TUTORIAL_STEP::STEP_RATING) return;
  OnClickCloseBtn();
}

void WeaponChangeUI::OnDisable() {
  events.Clear();
  buildRoutine.Kill();
}

}  // namespace ilyra
