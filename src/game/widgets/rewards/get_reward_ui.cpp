/*
 * Plays a sound and then fills a list of rewards in a routine. Each row gets its name and count
 * before its icon is loaded, so a failed load leaves a row without a picture. The next row waits
 * for that load, which keeps the rows in the order of the input.
 */
#include "game/widgets/rewards/get_reward_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {
namespace {

constexpr std::string_view formatCountStr = "x {0}";

}  // namespace

ILYRA_DECLARE(GetRewardUI) {
  FIELD(textTitle);
  FIELD(unit);
  FIELD(content);
}

void GetRewardUI::Setup(std::vector<const WeaponData*> weapons, std::vector<RewardItemData> items) {
  PlaySound(SOUNDFX_GET_REWARD);
  // The routine waits between rows and so can outlive this call; it owns the lists, but the weapon
  // records they point to must stay alive until it ends.
  StartRoutine(StartSetup(std::move(weapons), std::move(items)));
}

void GetRewardUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

Routine GetRewardUI::StartSetup(std::vector<const WeaponData*> listWeaponData,
                                std::vector<RewardItemData> listItemData) {
  ResourceManager& resources = ResourceManager::instance();
  for (const WeaponData* weapon : listWeaponData) {
    const auto icon = co_await resources.StartLoadObject<WeaponIconUI>(UI_WEAPONICON, &AddRow(weapon->name, 1));
    if (icon) icon->Setup(*weapon, -1, false, false, false, true);
  }
  for (const RewardItemData& item : listItemData) {
    const auto icon = co_await resources.StartLoadObject<ItemIconUI>(UI_ITEMICON, &AddRow(item.name, item.count));
    if (icon) icon->Setup(item, -1, false, true);
  }
}

Object& GetRewardUI::AddRow(const std::string& name, int count) {
  RankingRewardUnit& row = Instantiate(*unit, content);
  // The copy is switched on here, so `unit` itself can stay hidden as a pattern.
  row.object().SetActive(true);
  row.textItemName->text = name;
  row.textItemCount->text = Format(formatCountStr, count);
  return *row.itemPos;
}

}  // namespace ilyra
