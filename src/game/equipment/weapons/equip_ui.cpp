/*
 * Shows the slots of the current weapon set and switches between sets by sliding a strip sideways.
 * Set buttons, arrows and swipes end in the same step: the strip slides out, the stored set index
 * changes, a refresh of the slots from the player's record is started, and the strip jumps back to
 * the middle. isPlay is set when a slide starts and cleared when the strip is back, and input that
 * could start another slide is ignored meanwhile. While enabled, the panel also refreshes on
 * weapon events, so other screens need only send the event.
 */
#include "game/equipment/weapons/equip_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/weapons/weapon_change_ui.h"
#include "game/equipment/weapons/weapon_rules.h"
#include "game/equipment/weapons/weapon_ui.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/common_info_ui.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr std::string_view kSlotIcon = "WeaponIcon_S/ui_weaponicon_S2";
constexpr std::string_view kOpenState = "open";
constexpr float kFirstSlotScale = 1.35f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kArrowSway = 6;

}  // namespace

ILYRA_DECLARE(EquipItemUI) {
  FIELD(textAtk);
  FIELD(imageIconSword);
  FIELD(textValueNone);
  FIELD(weaponPos);
  FIELD(imageTip_green);
  FIELD(imageTip_red);
}

void EquipItemUI::Setup(int slotIndex, TipType p_tipType, const WeaponData* weaponData, int /*lv*/, int atk) {
  tipType = p_tipType;
  if (tmpIcon) tmpIcon->Destroy();
  tmpIcon = nullptr;
  const bool hasWeapon = weaponData && weaponData->id != 0;
  textValueNone->SetActive(!hasWeapon);
  imageIconSword->SetActive(hasWeapon);
  textAtk->text = hasWeapon ? std::to_string(atk) : "";
  if (hasWeapon) {
    ResourceManager::instance().LoadObject<WeaponIconUI>(kSlotIcon,
                                                         {this,
                                                          [this, weaponData, slotIndex](WeaponIconUI* icon) {
                                                            if (!icon) return;
                                                            // Two calls of Setup can both have a load under way;
                                                            // the icon that arrives second replaces the first,
                                                            // so the slot holds one icon.
                                                            if (tmpIcon) tmpIcon->Destroy();
                                                            tmpIcon = &icon->object();
                                                            tmpIcon->SetParent(weaponPos.get());
                                                            if (slotIndex == 0)
                                                              tmpIcon->scale = {kFirstSlotScale, kFirstSlotScale};
                                                            icon->Setup(*weaponData, 0, false, false, false, true);
                                                          }},
                                                         &object());
  }
  UpdateTip(tipType);
}

void EquipItemUI::UpdateTip(TipType p_tipType) {
  tipType = p_tipType;
  imageTip_green->SetActive(tipType == TipType::green);
  imageTip_red->SetActive(tipType == TipType::red);
}

ILYRA_DECLARE(EquipUIDragHandle) { HANDLER(OnEndDrag); }

void EquipUIDragHandle::OnEndDrag() { SendEvent(EventID::EquipUiDragingStop); }

ILYRA_DECLARE(EquipUI) {
  FIELD(listButtonSet);
  FIELD(textTotalAtk);
  FIELD(imageElement);
  FIELD(listEquipItemUI);
  FIELD(scrollBg);
  FIELD(rectArrowL);
  FIELD(rectArrowR);
  FIELD(scrollItemInfo);
  FIELD(moveValueMax);
  FIELD(moveValueMin);
  HANDLER(OnClickSetBtn);
  HANDLER(OnClickArrowBtn);
  HANDLER(OnClickEquipSlotBtn);
  HANDLER(OnScrollChange);
}

void EquipUI::Open() {
  Base::Open();
  if (auto* animator = object().GetComponent<Animator>()) animator->Restart(kOpenState);
  // Close can stop the arrows anywhere in their sway, so they are put back to its ends before the
  // tweens start. The two mirror each other, the right one 0.1 s behind.
  rectArrowL->position = {kArrowSway, 0};
  rectArrowR->position = {-kArrowSway, 0};
  Tween::MoveX(*rectArrowL, 0, 0.8f).PingPong();
  Tween::MoveX(*rectArrowR, 0, 0.8f).WithDelay(0.1f).PingPong();
}

void EquipUI::Close() {
  if (!IsOpen()) return;
  Tween::Cancel(*rectArrowL);
  Tween::Cancel(*rectArrowR);
  Base::Close();
}

void EquipUI::OnEnable() {
  // Events sent while the panel is disabled are missed, since OnDisable clears the subscriptions;
  // the refresh at the end catches up.
  events.Add(EventID::ChangeWeapon, this, &EquipUI::OnChangeWeapon);
  events.Add(EventID::EnhanceWeapon, this, &EquipUI::StartRefresh);
  events.Add(EventID::EvoWeapon, this, &EquipUI::StartRefresh);
  events.Add(EventID::EquipUiDragingStop, this, &EquipUI::OnDragStop);
  events.Add(EventID::MenuUiUpdateSp, this, &EquipUI::UpdateEquipTipState);
  StartRefresh();
}

void EquipUI::OnDisable() { events.Clear(); }

void EquipUI::StartRefresh() { StartRoutine(SetupEquipData()); }

// Refills the panel over several frames, one slot per frame. The tables come first because the
// rows and attack values are looked up in them. TargetUIloadingComplete is set only at the end: an
// early exit, for no character or a hidden panel, leaves it alone.
Routine EquipUI::SetupEquipData() {
  TipManager::instance().CheckWeaponTipState();
  SendEvent(EventID::UpdateCharacterData);
  TableManager& tables = TableManager::instance();
  co_await tables.EnsureLoaded<WeaponTable>();
  co_await tables.EnsureLoaded<WeaponStatTable>();

  IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraCharacterData* character = player.GetCurrentCharacterData();
  if (!character) co_return;
  ShowSetButtons(character->CurrentEquipListIndex);

  const std::vector<IlyraEquipData> set = character->GetEquipDataList();
  // Owned weapons less those in this set: 7 owned with 3 slots filled leaves 4 to offer. A weapon
  // counts as spare even when another set holds it.
  const int unequipCount = static_cast<int>(player.ListEquipData.size()) -
                           static_cast<int>(std::ranges::count_if(set, [](auto& w) { return w.id != 0; }));
  const WeaponData* first = FindRow<WeaponTable>(set.at(0).id);
  LoadPicture(*imageElement, "ElementIcon/" + std::string(first ? EnumName(first->element) : "none"));
  co_await NextFrame();

  int total = 0;
  for (int i = 0; i < static_cast<int>(set.size()); ++i) {
    if (!object().IsActiveInHierarchy()) co_return;
    const IlyraEquipData& weapon = set[i];
    const WeaponData* row = weapon.id != 0 ? FindRow<WeaponTable>(weapon.id) : nullptr;
    TipType tip = TipType::none;
    if (row) {
      const int atk = WeaponAtkOrZero(*row, weapon.level);
      const WeaponStatData* stat = FindRow<WeaponStatTable>(weapon.level);
      // Green means the next level can be paid for: the weapon is below its maximum level, and SP
      // plus its stored exp reaches the sp of its current level's row. With SP 100 and exp 50, an
      // sp of 140 lights the dot and 160 does not.
      if (weapon.level < row->maxlevel && stat && player.SP + weapon.exp >= stat->sp) tip = TipType::green;
      listEquipItemUI.at(i)->Setup(i, tip, row, weapon.level, atk);
      total += atk;
    } else {
      // Red marks an empty slot that a spare weapon could fill. A weapon whose row is missing
      // lands here too and shows as empty.
      if (unequipCount > 0) tip = TipType::red;
      listEquipItemUI.at(i)->Setup(i, tip, nullptr, 0, 0);
    }
    co_await NextFrame();
  }
  textTotalAtk->text = std::to_string(total);
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void EquipUI::ShowSetButtons(int current) {
  for (size_t i = 0; i < listButtonSet.size(); ++i) {
    Button& button = *listButtonSet[i];
    button.interactable = static_cast<int>(i) != current;
    if (Object* lit = button.object().Find("lit")) lit->SetActive(!button.interactable);
  }
}

// Puts green dots out only when no SP is left; above 0 they stay as the last refresh set them. Red
// dots do not depend on SP and are kept.
void EquipUI::UpdateEquipTipState() {
  if (IlyraPlayerData::instance().SP > 0) return;
  for (const Ref<EquipItemUI>& slot : listEquipItemUI) {
    if (slot->currentTipType() != TipType::red) slot->UpdateTip(TipType::none);
  }
}

void EquipUI::OnClickSetBtn(int index) {
  if (TutorialManager::instance().IsDoingTutorial() || isPlay) return;
  const IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  if (!character) return;
  isPlay = true;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  scrollItemInfo->SetActive(false);
  const int current = character->CurrentEquipListIndex;
  // A later set moves the strip left, an earlier one right. From set 1 to set 3 it goes to -740
  // and add is 2; the change itself waits for the end of the slide.
  Tween::MoveX(*scrollBg, index > current ? -kSlideDistance : kSlideDistance, kSlideSeconds)
      .OnComplete({this, [this, add = index - current] {
                     scrollItemInfo->SetActive(true);
                     StartRoutine(OnStartSetEquip(add));
                   }});
}

void EquipUI::OnClickArrowBtn(int index) {
  if (isPlay) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  isPlay = true;
  if (index < 0) return Slide(kSlideDistance, -1);
  Slide(-kSlideDistance, 1);
}

void EquipUI::OnScrollChange() {
  if (TutorialManager::instance().IsDoingTutorial() || isPlay) return;
  const float x = scrollBg->position.x;
  // Pulling the strip right goes to the previous set, left to the next. With the default limits, x
  // = 0.1 slides it on to 740 with add -1. isPlay is set first, so one swipe starts one slide.
  if (x >= moveValueMax) {
    isPlay = true;
    Slide(kSlideDistance, -1);
  } else if (x <= moveValueMin) {
    isPlay = true;
    Slide(-kSlideDistance, 1);
  }
}

void EquipUI::Slide(float to, int add) {
  // Leftover scroll movement or the tween of OnDragStop would pull against the slide, so both are
  // stopped.
  if (auto* view = scrollBg->parent()->GetComponent<ScrollView>()) view->StopMovement();
  Tween::Cancel(*scrollBg);
  Tween::MoveX(*scrollBg, to, kSlideSeconds).OnComplete({this, [this, add] { StartRoutine(OnStartSetEquip(add)); }});
}

void EquipUI::OnDragStop() {
  // A swipe that passed a limit is already sliding; a shorter one is brought back to the middle.
  if (isPlay) return;
  Tween::MoveX(*scrollBg, 0, 0.1f);
}

Routine EquipUI::OnStartSetEquip(int add) {
  IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  if (add != 0 && character) {
    // Sets wrap round: add 1 from the last set gives 0, and add -1 from 0 gives MAX_EQUIP_SET - 1.
    // The result is stored before the refresh starts, because the refresh reads it.
    int index = character->CurrentEquipListIndex + add;
    if (index >= IlyraCharacterData::MAX_EQUIP_SET) index = 0;
    if (index < 0) index = IlyraCharacterData::MAX_EQUIP_SET - 1;
    if (!TutorialManager::instance().IsDoingTutorial()) ShowSetButtons(index);
    character->CurrentEquipListIndex = index;
    StartRefresh();
  }
  // Also reached when add is 0 or there is no character, so the strip still returns and isPlay is
  // cleared.
  co_await Seconds(0.1f);
  scrollBg->position = {0, 0};
  isPlay = false;
}

Routine EquipUI::StartSlideToSet(int index) {
  co_await Seconds(0.05f);
  scrollBg->position = {0, 0};
  OnClickSetBtn(index);
}

void EquipUI::OnClickEquipSlotBtn(int index) {
  Log::Info("OnClickEquipSlotBtn: index={}", index);
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraCharacterData* character = player.GetCurrentCharacterData();
  if (!character) return;
  UIManager& screens = UIManager::instance();
  // The list holds uids, and 0 is an empty slot. A filled slot opens the weapon's own screen, an
  // empty one the change list, and with no weapons owned at all a notice appears instead.
  if (character->CurrentEquipList().at(index) != 0) {
    return screens.OpenUI<WeaponUI>(WeaponUI::PATH_ASSET, {this, [index](WeaponUI* screen) {
                                                             if (!screen) return;
                                                             PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
                                                             screen->Setup(index);
                                                           }});
  }
  if (!player.ListEquipData.empty()) {
    return screens.OpenUI<WeaponChangeUI>(WeaponChangeUI::PATH_ASSET,
                                          {this, [index](WeaponChangeUI* list) {
                                             if (!list) return;
                                             PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
                                             list->Setup(index);
                                           }});
  }
  screens.OpenUI<CommonInfoUI>(CommonInfoUI::PATH_ASSET, {this, [](CommonInfoUI* dialog) {
                                                            if (dialog)
                                                              dialog->Setup(L("EQUIPUI_NO_WEAPON", true), "", {}, {});
                                                          }});
}

void EquipUI::OnChangeWeapon() {
  TutorialManager::instance().SaveTutorial(TUTORIAL_STATE::WEAPON_LV_UP);
  StartRefresh();
}

}  // namespace ilyra
