/*
 * Sells bag room for Violet through two dialogs: an offer that asks, and a notice that confirms.
 * The Violet counter is switched on with the offer, and every way out of it has to switch the
 * counter off again. In bagSpaceCost, x is the room gained and y the price.
 */
#include "game/equipment/bag/bag_space.h"

#include <cmath>

#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

// A whole price prints without decimals.
std::string PriceText(float price) {
  // 300 prints as "300" and 2.5 as "2.5".
  return price == std::trunc(price) ? std::to_string(static_cast<int64_t>(price)) : fmt::format("{:.1f}", price);
}

}  // namespace

void OfferBagSpace(BagSpaceOffer offer) {
  const IlyraDefineAsset& tuning = IlyraDefineAsset::instance();
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Only offers with showsMaximum are stopped here; other callers have to check the maximum
  // themselves before asking.
  if (offer.showsMaximum && player.bagSpace >= tuning.bagSpaceMAX) {
    return OpenCostDialog({.title = L("UI_BAG_SPACE_ADD_MAX", true)});
  }
  SendEvent(EventID::UpdateVioletAmountWindow, true);
  const auto closeCounter = [] { SendEvent(EventID::UpdateVioletAmountWindow, false); };
  OpenCostDialog({.title = LFormat(offer.offerText, PriceText(tuning.bagSpaceCost.y)),
                  .onYes = {&UIManager::instance(),
                            [onBought = offer.onBought, closeCounter] {
                              // The disabled button is the first guard; a balance that fell meanwhile is the second.
                              const auto price =
                                  static_cast<int64_t>(std::trunc(IlyraDefineAsset::instance().bagSpaceCost.y));
                              // Needed because BuyBagSpace subtracts without looking at the
                              // balance.
                              if (IlyraPlayerData::instance().Violet < price) return closeCounter();
                              BuyBagSpace();
                              // Runs after the purchase, so a grid rebuilt here already sees the
                              // larger bag.
                              onBought();
                            }},
                  .onNo = {&UIManager::instance(),
                           [closeCounter] {
                             Log::Info("OnClickBtnCancel: cancel");
                             closeCounter();
                           }},
                  .onDismissed = {&UIManager::instance(), closeCounter},
                  .canSayYes = player.Violet >= static_cast<int64_t>(std::trunc(tuning.bagSpaceCost.y))});
}

void BuyBagSpace() {
  const IlyraDefineAsset& tuning = IlyraDefineAsset::instance();
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const int oldSpace = player.bagSpace;
  // With a cost of (10, 300), a bag of 50 and 1000 Violet become 60 and 700. Both parts are
  // truncated, as in the balance checks.
  player.bagSpace += static_cast<int>(std::trunc(tuning.bagSpaceCost.x));
  player.Violet -= static_cast<int64_t>(std::trunc(tuning.bagSpaceCost.y));
  OpenInfoDialog({.title = LFormat("UI_BAG_SPACE_ADD_MSG2", oldSpace, player.bagSpace)});
  // Hides the counter that the offer showed, which is why the Yes path doesn't do so after buying.
  SendEvent(EventID::UpdateVioletAmountWindow, false);
}

}  // namespace ilyra
