/*
 * Prices the offer from bagSpaceCost and puts it up as a cost dialog. Yes goes through
 * AddSpaceBtnOkCb, which adds the space and takes the Violet; yes, no and dismissal each end by
 * closing the Violet counter that is opened here.
 */
#include "game/home/top/bag_space_offer.h"

#include "engine/core/log.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

void CloseVioletCounter() { SendEvent(EventID::UpdateVioletAmountWindow, false); }

void AddSpaceBtnOkCb() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // x is the space gained and y the Violet it costs; the casts drop any fraction of either.
  const Vec2 cost = IlyraDefineAsset::instance().bagSpaceCost;
  // Kept before the addition because the message shows both: 50 with a cost.x of 10 reads 50 and
  // 60.
  const int oldSpace = player.bagSpace;
  player.bagSpace += static_cast<int>(cost.x);
  player.Violet -= static_cast<int64_t>(cost.y);
  OpenInfoDialog({.title = LFormat("UI_BAG_SPACE_ADD_MSG2", oldSpace, player.bagSpace)});
  CloseVioletCounter();
}

}  // namespace

void OfferBagSpace(std::string_view offerTextId) {
  const float price = IlyraDefineAsset::instance().bagSpaceCost.y;
  SendEvent(EventID::UpdateVioletAmountWindow, true);
  UIManager& screens = UIManager::instance();
  OpenCostDialog({.title = LFormat(offerTextId, price),
                  .onYes = {&screens, [] { AddSpaceBtnOkCb(); }},
                  .onNo = {&screens,
                           [] {
                             Log::Info("OnClickBtnCancel: cancel");
                             CloseVioletCounter();
                           }},
                  .onDismissed = {&screens, &CloseVioletCounter},
                  .canSayYes = IlyraPlayerData::instance().Violet >= static_cast<int64_t>(price)});
}

}  // namespace ilyra
