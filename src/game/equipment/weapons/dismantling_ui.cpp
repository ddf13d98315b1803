/*
 * Pays out what a dismantled weapon is worth and shows the gains as rows. Setup keeps the weapon
 * row and the equip data, then starts a routine that credits the player first and adds a row from
 * the prepared unit after each payment: the level's SP refund, then the weapon's drop groups in
 * order. The confirm button is enabled after the last payment. The weapon row is held by pointer,
 * so it has to outlive the routine.
 */
#include "game/equipment/weapons/dismantling_ui.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/dropgroup_table.h"
#include "game/equipment/weapons/weapon_rules.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr std::string_view kSpIcon = "ItemIcon/crystal";

}  // namespace

ILYRA_DECLARE(DismantlingUiUnit) {
  FIELD(textItemName);
  FIELD(textItemCount);
  FIELD(itemPos);
}

// The SP row has no icon object and no name: the picture goes straight onto itemPos, and the
// amount takes the name's place with the count left blank.
void DismantlingUiUnit::SetupSp(int count) {
  Image& image = itemPos->GetOrAddComponent<Image>();
  image.preserveAspect = true;
  LoadPicture(image, kSpIcon);
  textItemName->text = fmt::format("x{}", count);
  textItemCount->text = "";
}

void DismantlingUiUnit::Setup(const ItemData& p_itemData, int count) {
  // The icon arrives in a callback, which reads this copy and so does not depend on the caller's
  // reference.
  itemData = p_itemData;
  textItemName->text = p_itemData.name;
  textItemCount->text = fmt::format("x{}", count);
  ResourceManager::instance().LoadObject<ItemIconUI>(ItemIconUI::PATH_ASSET,
                                                     {this,
                                                      [this](ItemIconUI* icon) {
                                                        if (!icon) return;
                                                        icon->object().SetParent(itemPos.get());
                                                        icon->Setup(*itemData, -1, false, true);
                                                      }},
                                                     &object());
}

ILYRA_DECLARE(DismantlingUI) {
  FIELD(unit);
  FIELD(content);
  FIELD(btnConfirm);
}

void DismantlingUI::Setup(const WeaponData& p_weaponData, IlyraEquipData p_ilyraEquipData) {
  weaponData = &p_weaponData;
  ilyraEquipData = p_ilyraEquipData;
  StartRoutine(StartSetUI());
}

Routine DismantlingUI::StartSetUI() {
  const WeaponStatTable* stats = LoadedTable<WeaponStatTable>();
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const auto addRow = [this](std::string suffix) -> DismantlingUiUnit& {
    DismantlingUiUnit& row = Instantiate(*unit, content.get());
    row.object().name = unit->object().name + suffix;
    row.object().SetActive(true);
    return row;
  };

  // Without a loaded stat table the refund counts as 0. An amount below kDismantlingRefundMinimum
  // is neither paid nor shown.
  const int refund = stats ? DismantlingRefund(*stats, ilyraEquipData.level) : 0;
  if (refund >= kDismantlingRefundMinimum) {
    player.AddSP(refund);
    addRow("00").SetupSp(refund);
    SendEvent(EventID::MenuUiUpdateSp);
    TipManager::instance().CheckCharacterLvTip();
  }
  for (size_t i = 0; i < weaponData->undoDropGroupId.size(); ++i) {
    const int group = weaponData->undoDropGroupId[i];
    const DropgroupData* drop = LoadedTable<DropgroupTable>()->GetDropgroupData(group);
    // A group without a row gives nothing, and the rest still pay.
    if (!drop) {
      Log::Error("StartSetUI: no dropgroup row, undoDropGroupId={}", group);
      continue;
    }
    // Whatever the row's type, its id is given as an item.
    player.AddItemCount(drop->itemId, drop->count);
    // An item missing from the item table has already been given; it just gets no row here.
    if (const ItemData* item = FindRow<ItemTable>(drop->itemId)) {
      // Suffixes start at 01 because 00 is the SP row. A skipped group leaves a gap: with three
      // groups and no row for the second, the names end in 01 and 03.
      addRow(fmt::format("{:02}", i + 1)).Setup(*item, drop->count);
    }
  }
  SendEvent(EventID::UpdateBag);
  btnConfirm->interactable = true;
  co_await NextFrame();
}

void DismantlingUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
