/*
 * Fills the shop's banners from the shop table and opens the offer of the one tapped. A layout
 * pass waits for the table, pairs rows with banner slots by index, sets the prices and hides the
 * slots left over. It runs at the start and again when an offer window is closed, so a new
 * tutorial step shows in the prices and the order.
 */
#include "game/equipment/shop/shop_ui.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/shop/shop_pack_window_ui.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {

ILYRA_DECLARE(ShopItemUIBase) {
  FIELD(imageBanner);
  FIELD(listLocalizationSprite);
  FIELD(clickEventValue);
  HANDLER(OnClickBanner);
}

// A row that isn't visible returns before the pointers are set, so a slot that has had no visible
// row ignores clicks.
void ShopItemUIBase::Setup(ShopUI& shop, const ShopData& data) {
  if (!data.visable) return object().SetActive(false);
  SetupLocalizationSprite();
  object().SetActive(true);
  tmpShopUI = &shop;
  tmpData = &data;
}

// The sprites are indexed by the language's number; a language beyond the list keeps the picture
// the banner already has.
void ShopItemUIBase::SetupLocalizationSprite() {
  const int language = static_cast<int>(LocalizationManager::instance().CurrentLanguage);
  if (language >= 0 && language < static_cast<int>(listLocalizationSprite.size())) {
    imageBanner->picture = listLocalizationSprite[language];
  }
}

void ShopItemUIBase::OnClickBanner() {
  if (!tmpShopUI || !tmpData) return;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  tmpShopUI->SetupPackWindowLayout(*tmpData);
  if (!clickEventValue.empty()) IlyraAnalyticsManager::LogAdEvent("IPA", clickEventValue);
}

ILYRA_DECLARE(ShopUI) { FIELD(listShopItemUI); }

void ShopUI::Start() {
  IlyraPlayerData::instance().UpdateToNewChestCount();
  SetupShopLayout();
}

void ShopUI::SetupShopLayout() {
  // Stops a pass that may still be waiting for the table, so two don't lay out the same slots.
  layoutRoutine.Kill();
  layoutRoutine = StartRoutine(StartSetupShopLayout());
}

Routine ShopUI::StartSetupShopLayout() {
  co_await TableManager::instance().EnsureLoaded<ShopTable>();
  const ShopTable* table = LoadedTable<ShopTable>();
  if (!table) co_return;
  const ShopTable::Rows rows = table->GetAllShopData();
  const bool isFreeChestStep = TutorialManager::instance().tutorialStep == TUTORIAL_STEP::STEP_FREE_CHEST_2;
  for (size_t i = 0; i < rows.size() && i < listShopItemUI.size(); ++i) {
    listShopItemUI[i]->Setup(*this, *rows[i]);
    if (Object* price = listShopItemUI[i]->object().Find("price")) ShowChestPrice(*price, *rows[i]);
    // Only the place among siblings changes. listShopItemUI keeps its order, so rows and slots
    // still match by index on the next pass.
    if (isFreeChestStep && rows[i]->id == ShopTable::ID_COST_VIOLET) listShopItemUI[i]->object().SetAsFirstSibling();
  }
  // With 3 rows and 5 slots, slots 3 and 4 are hidden.
  for (size_t i = rows.size(); i < listShopItemUI.size(); ++i) listShopItemUI[i]->object().SetActive(false);
  TutorialManager::instance().TargetUIloadingComplete = true;
}

// The row is captured by reference and read once the window has loaded, so it must outlast the
// load.
void ShopUI::SetupPackWindowLayout(const ShopData& row) {
  UIManager::instance().OpenUI<ShopPackWindowUI>(ShopPackWindowUI::PATH_ASSET,
                                                 {this, [this, &row](ShopPackWindowUI* window) {
                                                    if (window) window->Setup(row, *this);
                                                  }});
}

void ShopUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  Base::OnClickCloseBtn();
}

void ShopUI::OnScreenDestroyed() {
  // Sent here too, for a shop destroyed without its close button.
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  Base::OnScreenDestroyed();
}

}  // namespace ilyra
