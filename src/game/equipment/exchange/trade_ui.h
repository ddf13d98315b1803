#pragma once

#include <array>

#include "engine/render/text.h"
#include "game/data/tables/exchange_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/widgets/icons/description_icons.h"

namespace ilyra {

// One offer of the exchange: what it gives, and up to three items it costs with how many the player has.
class TradeItemUI : public Component {
  ILYRA_COMPONENT(TradeItemUI, Component);

 public:
  void Setup(const ExchangeData& data, Callback<> updateTrandeItem);
  void UpdateCount();
  void OnClickItem();

  // Grants the offer and takes its costs. False, with nothing changed, when the target can't be given.
  static bool Execute(const ExchangeData& data, std::vector<const WeaponData*>& weapons,
                      std::vector<RewardItemData>& items);
  // Every cost slot in use is covered by what the player holds.
  static bool CanPay(const ExchangeData& data);

 private:
  void OnConfirm();

  Ref<WeaponIconUI> targetWeaponIconUI;
  Ref<ItemIconUI> targetItemIconUI;
  std::vector<Ref<DescriptionItemIconUI>> listItemIconUI;
  std::vector<Ref<Text>> listTextCount;
  const ExchangeData* exchangeData = nullptr;
  Callback<> updateTrandeItem;
};

// Trades items for items and weapons, under three tabs.
class TradeUI : public IlyraUIBase {
  ILYRA_COMPONENT(TradeUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_trade";

  void Setup();
  void OnClickTagBtn(int index);
  void OnClickCloseBtn() override;
  void UpdateListTradeItemCount();

 private:
  // Opened without `Setup`, it shows the first tab all the same.
  void Start() override;
  Routine StartSetupItemUI(std::string tab);

  Ref<Object> content;
  Ref<TradeItemUI> tradeItemUI;
  std::vector<Ref<Object>> tags_active;
  std::vector<Ref<Text>> tags_name;
  std::vector<Ref<TradeItemUI>> tmpListTradeItemUI;
  RoutineHandle buildRoutine;
  bool isSetup = false;
};

}  // namespace ilyra
