/*
 * Runs the exchange screen, where items are traded for items or weapons. Choosing a tab starts a
 * routine that clears the old offers and builds one row per frame from the exchange table. Tapping
 * a row checks its costs and asks for confirmation; a yes checks again, grants the goods, takes
 * the costs, refreshes the counts, saves and opens the reward window. The rows share the player's
 * stock, so a trade on one recounts the others through the callback given to each.
 */
#include "game/equipment/exchange/trade_ui.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/weapon_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/rows.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/rewards/get_reward_ui.h"

namespace ilyra {
namespace {

// A tab button's index picks the name at the same place, so button 1 asks the table for "fairy".
constexpr std::array<std::string_view, 3> kTabs{"platTrial", "fairy", "chest"};
constexpr float kTabFontSelected = 32;
constexpr float kTabFont = 30;
constexpr std::string_view kCountEnough = "<color=#ffdd7f>{0}</color>/{1}";
constexpr std::string_view kCountShort = "<color=#FF96BAFF>{0}</color>/{1}";
constexpr std::string_view kTargetName = "<color=#ffdd7f>{0}</color>";

// A slot is in use only with a type, an item id and a count; -1 in either number marks it empty.
bool IsUsed(const ExchangeCost& cost) {
  return cost.type != ExchangeType::none && cost.itemid != -1 && cost.count != -1;
}

}  // namespace

ILYRA_DECLARE(TradeItemUI) {
  FIELD(targetWeaponIconUI);
  FIELD(targetItemIconUI);
  FIELD(listItemIconUI);
  FIELD(listTextCount);
  HANDLER(OnClickItem);
}

// Keeps the row's address, so the row must outlive this offer. With an unknown type or no row for
// the target it returns before the offer is made active.
void TradeItemUI::Setup(const ExchangeData& data, Callback<> refresh) {
  exchangeData = &data;
  updateTrandeItem = std::move(refresh);
  if (data.type == ExchangeType::item) {
    const ItemData* item = FindRow<ItemTable>(data.itemid);
    if (!item) return Log::Error("TradeItemUI::Setup: no item row, itemid={}", data.itemid);
    targetItemIconUI->Setup(*item, -1, true, false);
    targetItemIconUI->object().SetActive(true);
    targetWeaponIconUI->object().SetActive(false);
  } else if (data.type == ExchangeType::weapon) {
    const WeaponData* weapon = FindRow<WeaponTable>(data.itemid);
    if (!weapon) return Log::Error("TradeItemUI::Setup: no weapon row, itemid={}", data.itemid);
    targetWeaponIconUI->Setup(*weapon, 0, true, false, false, false);
    targetWeaponIconUI->object().SetActive(true);
    targetItemIconUI->object().SetActive(false);
  } else {
    return Log::Error("可交換道具類型錯誤: type={}", static_cast<int>(data.type));
  }
  UpdateCount();
  object().SetActive(true);
}

// Reads the stock afresh, so it serves both the first fill and the refresh after a trade. Slots
// not in use are left as they are, and listTextCount needs an entry for each icon that is used.
void TradeItemUI::UpdateCount() {
  if (!exchangeData) return;
  const auto costs = exchangeData->Costs();
  for (size_t i = 0; i < costs.size() && i < listItemIconUI.size(); ++i) {
    if (!IsUsed(costs[i])) continue;
    const ItemData* item = FindRow<ItemTable>(costs[i].itemid);
    if (item) listItemIconUI[i]->Setup(*item, -1, true, false);
    listItemIconUI[i]->object().SetActive(true);
    const int owned = IlyraPlayerData::instance().GetItemCount(costs[i].itemid);
    // Holding 3 of 5 takes the short colour; holding 5 of 5 is not below the cost and takes the
    // other.
    listTextCount[i]->text = Format(owned < costs[i].count ? kCountShort : kCountEnough, owned, costs[i].count);
    listTextCount[i]->object().SetActive(true);
  }
}

bool TradeItemUI::CanPay(const ExchangeData& data) {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  return std::ranges::all_of(data.Costs(), [&](const ExchangeCost& cost) {
    return cost.type == ExchangeType::none || player.GetItemCount(cost.itemid) >= cost.count;
  });
}

// Doesn't look at whether the player can pay, so CanPay must come first. The two lists are
// appended to, not cleared.
bool TradeItemUI::Execute(const ExchangeData& data, std::vector<const WeaponData*>& weapons,
                          std::vector<RewardItemData>& items) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  if (data.type == ExchangeType::item) {
    const ItemData* item = FindRow<ItemTable>(data.itemid);
    // An item of the random category is swapped for a drawn one before anything is granted, so the
    // stock and the reward list name the same item.
    if (item && item->category == ItemCategory::random) item = IlyraPlayerData::GetRandomItemData(item->value);
    if (!item) return false;
    player.AddItemCount(item->id, data.count);
    items.emplace_back(*item, data.count);
  } else if (data.type == ExchangeType::weapon) {
    const WeaponData* weapon = FindRow<WeaponTable>(data.itemid);
    if (!weapon) return false;
    // One entry per copy: a count of 3 adds the weapon three times and lists its row three times.
    for (int i = 0; i < data.count; ++i) {
      player.AddWeapon(data.itemid);
      weapons.push_back(weapon);
    }
  } else {
    Log::Error("可交換道具類型錯誤: type={}", static_cast<int>(data.type));
    return false;
  }
  // Costs are taken last, after every return of false, so a target that can't be given costs
  // nothing.
  for (const ExchangeCost& cost : data.Costs()) {
    if (cost.type == ExchangeType::item && IsUsed(cost)) player.AddItemCount(cost.itemid, -cost.count);
  }
  return true;
}

void TradeItemUI::OnClickItem() {
  if (!exchangeData) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  if (!CanPay(*exchangeData)) return OpenCostDialog({.title = L("UI_TRADE_NO_ITEM", true), .onYes = JustClose()});
  // Without a table row the name stays empty and the dialog opens all the same.
  std::string name;
  if (exchangeData->type == ExchangeType::weapon) {
    if (const WeaponData* weapon = FindRow<WeaponTable>(exchangeData->itemid)) name = weapon->name;
  } else if (const ItemData* item = FindRow<ItemTable>(exchangeData->itemid)) {
    name = item->name;
  }
  OpenCostDialog({.title = Format(kTargetName, name),
                  .desc = L("UI_TRADE_CONFIRM", true),
                  .onYes = {this, &TradeItemUI::OnConfirm},
                  .onNo = JustClose(),
                  .playSound = false});
}

void TradeItemUI::OnConfirm() {
  // The offer may have become too dear while the dialog was up.
  if (!exchangeData || !CanPay(*exchangeData)) return;
  std::vector<const WeaponData*> weapons;
  std::vector<RewardItemData> items;
  if (!Execute(*exchangeData, weapons, items)) return;
  UpdateCount();
  // Other offers may cost the same items, so their counts have to follow this trade too.
  updateTrandeItem();
  IlyraPlayerData::SaveToStorage(false);
  // The lists are copied into the callback, as these locals may be gone when the window has
  // loaded. It uses nothing of this offer.
  UIManager::instance().OpenUI<GetRewardUI>(GetRewardUI::PATH_ASSET,
                                            {&UIManager::instance(), [weapons, items](GetRewardUI* window) {
                                               if (window) window->Setup(weapons, items);
                                             }});
}

ILYRA_DECLARE(TradeUI) {
  FIELD(content);
  FIELD(tradeItemUI);
  FIELD(tags_active);
  FIELD(tags_name);
  HANDLER(OnClickTagBtn);
}

// A Setup that ran earlier has set the flag, which keeps the first tab from being built twice.
void TradeUI::Start() {
  if (!isSetup) Setup();
}

void TradeUI::Setup() {
  isSetup = true;
  buildRoutine.Kill();
  buildRoutine = StartRoutine(StartSetupItemUI(std::string(kTabs[0])));
}

// Both tag lists are walked by one index, so tags_name must be at least as long as tags_active. An
// index outside kTabs stops the running build and starts none, which leaves the offers already
// built.
void TradeUI::OnClickTagBtn(int index) {
  for (size_t i = 0; i < tags_active.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    tags_active[i]->SetActive(chosen);
    tags_name[i]->fontSize = chosen ? kTabFontSelected : kTabFont;
  }
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  buildRoutine.Kill();
  if (index < 0 || index >= static_cast<int>(kTabs.size())) return;
  buildRoutine = StartRoutine(StartSetupItemUI(std::string(kTabs[index])));
}

// The tab name is taken by value because the routine goes on in later frames, when the caller's
// string is gone.
Routine TradeUI::StartSetupItemUI(std::string tab) {
  DestroyRows(tmpListTradeItemUI);
  const ExchangeTable* table = LoadedTable<ExchangeTable>();
  if (!table) co_return;
  for (const ExchangeData* row : table->GetDataByTab(tab)) {
    TradeItemUI& offer = Instantiate(*tradeItemUI, content.get());
    offer.object().name = fmt::format("offer_{}", row->id);
    // Listed before the wait for the next frame, so a build killed midway leaves no row that the
    // next DestroyRows would miss.
    tmpListTradeItemUI.emplace_back(&offer);
    offer.Setup(*row, {this, &TradeUI::UpdateListTradeItemCount});
    co_await NextFrame();
  }
}

void TradeUI::UpdateListTradeItemCount() {
  for (const Ref<TradeItemUI>& offer : tmpListTradeItemUI) {
    if (offer) offer->UpdateCount();
  }
}

void TradeUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
