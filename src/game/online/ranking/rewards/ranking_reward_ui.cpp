/*
 * Pays a reward's slots into the player's record and then lists them with icons. Both Setup
 * methods fill slots and start the StartSetUI of their class, which runs Grant to the end and
 * passes its result to ListRewards. Only ListRewards waits for frames and loads, so the payment
 * doesn't depend on how far the list gets.
 */
#include "game/online/ranking/rewards/ranking_reward_ui.h"

#include <fmt/format.h>

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/widgets/icons/icon_ui.h"

namespace ilyra {

ILYRA_DECLARE(RankingRewardUI) {
  FIELD(textTitle);
  FIELD(unit);
  FIELD(content);
  FIELD(btnConfirm);
}

ILYRA_DECLARE(RankingRankRewardUI) {}

void RankingRewardUI::Setup(const PlatinumTrialRewardData& row) {
  textTitle->text = L(RANKING_GET_REWARD_TITLE_TRIAL);
  slots = {row.types, row.itemids, row.counts};
  // Makes Grant mark the day's treasure as opened; the rank reward leaves this false.
  isDailyTreasure = true;
  CanReturnBtnClose = false;
  StartRoutine(StartSetUI());
}

void RankingRankRewardUI::Setup(int rank, const RankRewardData& row) {
  textTitle->text = LFormat(RANKING_GET_REWARD_TITLE_RANK, rank);
  slots = {row.types, row.itemids, row.counts};
  CanReturnBtnClose = false;
  StartRoutine(StartSetUI());
}

// Must stay free of waits, since the payment and the treasure mark belong together. A slot that
// can't be paid is left out of the result and the others go on.
std::vector<RankingRewardUI::Granted> RankingRewardUI::Grant(const RankingRewardSlots& paid) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  std::vector<Granted> granted;
  for (size_t slot = 0; slot < paid.types.size(); ++slot) {
    if (paid.types[slot] != DropgroupType::item) continue;
    const ItemData* item = FindRow<ItemTable>(paid.itemids[slot]);
    if (!item) {
      Log::Error("RankingRewardUI: no item {}", paid.itemids[slot]);
      continue;
    }
    const int count = paid.counts[slot];
    switch (item->category) {
      case ItemCategory::random:
        // The drawn item replaces the random one, so the list shows what was won. There is one
        // draw per slot: a count of 3 gives three of the same item.
        item = IlyraPlayerData::GetRandomItemData(item->value);
        if (!item) continue;
        player.AddItemCount(item->id, count);
        break;
      case ItemCategory::violet:
        player.AddViolet(count);
        break;
      case ItemCategory::sp:
        // Kept for OnClickCloseBtn, which reports it after closing.
        updateSp = count;
        player.AddSP(count);
        break;
      default:
        player.AddItemCount(item->id, count);
    }
    granted.push_back({static_cast<int>(slot) + 1, *item, count});
  }
  // Set even if no slot paid, so the treasure counts as opened either way.
  if (isDailyTreasure) player.AlreadyOpenTodayTreasure = true;
  return granted;
}

Routine RankingRewardUI::StartSetUI() { co_await ListRewards(Grant(slots)); }

Routine RankingRankRewardUI::StartSetUI() { co_await ListRewards(Grant(slots)); }

// Takes the list by value: the routine then owns it, and the references in the loop hold across
// the waits.
Routine RankingRewardUI::ListRewards(std::vector<Granted> granted) {
  SendEvent(EventID::UpdateBag);
  for (const auto& [slot, item, count] : granted) {
    RankingRewardUnit& row = Instantiate(*unit, &*content);
    row.object().name += fmt::format("{:02}", slot);
    row.object().SetActive(true);
    row.textItemName->text = item.name;
    row.textItemCount->text = Format(formatCountStr, count);
    const Ref<ItemIconUI> icon =
        co_await ResourceManager::instance().StartLoadObject<ItemIconUI>(std::string(UI_ITEMICON), row.itemPos);
    // Without an icon the row still shows the name and count.
    if (icon) icon->Setup(item, -1, false, true);
  }
  co_await NextFrame();
  // Enabled only after the last row is made, so the player sees the whole list before confirming.
  btnConfirm->interactable = true;
  co_await NextFrame();
  TipManager::instance().CheckCharacterLvTip();
}

void RankingRewardUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
  // Sent only if a slot paid SP.
  if (updateSp >= 1) SendEvent(EventID::MenuUiHomeTopOfflineRewardUpdateSp, updateSp);
}

}  // namespace ilyra
