/*
 * Shows the offer behind a shop banner and leads on to the chest draw. Setup picks the layout; for
 * a chest it loads the banner, deals random preview cards and shows the price. A buy press goes
 * through the tutorial, busy and price checks in that order, then opens the chest window, whose
 * close callback brings the layout back. isClick bars further buy presses until the dialog or
 * chest window has answered, so each way out has to clear it. tmpShopData is the offer on show,
 * and the close button sets it to null.
 */
#include "game/equipment/shop/shop_pack_window_ui.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/declare.h"
#include "game/battle/battle_hooks.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/chest_table.h"
#include "game/data/tables/item_table.h"
#include "game/data/tables/partner_table.h"
#include "game/equipment/chests/chest_proportion_ui.h"
#include "game/equipment/chests/shop_chest_ui.h"
#include "game/equipment/shop/shop_ui.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/common_info_ui.h"
#include "game/widgets/icons/partner_icon_ui.h"

namespace ilyra {
namespace {

constexpr int kChestLayout = 1;
constexpr int kOtherLayout = 0;
// infoNames and infoDescs have three places each, so a higher number here needs larger arrays
// there.
constexpr int kPreviewCards = 3;
constexpr int kPreviewRank = 5;
constexpr Vec2 kChestWindowSize{600, 650};
constexpr Vec2 kChestInfoSize{487, 292};

bool IsChestOffer(const ShopData& row) {
  return row.id == ShopTable::ID_COST_VIOLET || row.id == ShopTable::ID_COST_VIOLET_LIMIT;
}

}  // namespace

// Holds for one chest only: during both tutorial steps the limited chest keeps its price.
bool IsTutorialFreeChest(const ShopData& row) {
  const TUTORIAL_STEP step = TutorialManager::instance().tutorialStep;
  return row.id == ShopTable::ID_COST_VIOLET &&
         (step == TUTORIAL_STEP::STEP_FREE_CHEST_2 || step == TUTORIAL_STEP::STEP_FREE_CHEST_3);
}

// Finds its parts by the names "icon" and "amount" and passes over one that is absent. The shop's
// banners use it as well as this window, so those names have to hold in both.
void ShowChestPrice(Object& price, const ShopData& row) {
  const bool isFree = IsTutorialFreeChest(row);
  if (Object* icon = price.Find("icon")) icon->SetActive(!isFree);
  Object* amount = price.Find("amount");
  if (Text* text = amount ? amount->GetComponent<Text>() : nullptr) {
    text->text = isFree ? L("SHOP_CHEST_FREE") : std::to_string(IlyraDefineAsset::instance().gachaCost);
  }
}

ILYRA_DECLARE(ShopPackWindowUI) {
  FIELD(canvasGroup);
  FIELD(layouts);
  FIELD(bannerPos);
  FIELD(bannerImage);
  FIELD(rectBg);
  FIELD(rectInfoBg);
  FIELD(textBuyPackInfo);
  FIELD(textLine1);
  FIELD(textLine2);
  FIELD(textPrice);
  FIELD(ImgViolet);
  FIELD(textVioletPrice);
  FIELD(cardsPos);
  FIELD(fullInfoWindow);
  FIELD(fullInfoBg);
  FIELD(fullInfoName);
  FIELD(fullInfoDesc);
  FIELD(btnBuy);
  HANDLER(OnClickPackWindowBtnBuy);
  HANDLER(OnClickPackWindowBtnClose);
  HANDLER(OnClickOpenChestPorportionUI);
  HANDLER(OnInfoBtnPressDown);
  HANDLER(OnInfoBtnPressUp);
}

// Gives 1 for the Violet chest and 2 for any other row, or for none. The rates window and the paid
// draw both take their group from here, so they agree.
int ShopPackWindowUI::ChestGroup() const { return tmpShopData && tmpShopData->id == ShopTable::ID_COST_VIOLET ? 1 : 2; }

// Keeps the row's address, so the row must stay in place while the window is open.
void ShopPackWindowUI::Setup(const ShopData& row, ShopUI& shop) {
  tmpShopData = &row;
  shopUI = &shop;
  SendEvent(EventID::UpdateVioletAmountWindow, true);
  if (IsChestOffer(row)) {
    textBuyPackInfo->object().SetActive(false);
    rectBg->size = kChestWindowSize;
    rectInfoBg->size = kChestInfoSize;
    BuildChestForm();
  } else {
    layouts.at(kChestLayout)->SetActive(false);
    layouts.at(kOtherLayout)->SetActive(true);
  }
  TutorialManager::instance().TargetUIloadingComplete = true;
}

void ShopPackWindowUI::BuildChestForm() {
  LoadPicture(*bannerImage, std::string(BANNER_PATH) + tmpShopData->banner);
  // Stops a deal left from an earlier Setup, so that two routines don't fill the same places.
  previewRoutine.Kill();
  previewRoutine = StartRoutine(SetupPreviewCards());
  layouts.at(kOtherLayout)->SetActive(false);
  layouts.at(kChestLayout)->SetActive(true);
  ImgViolet->SetActive(true);
  textLine1->text = L("SHOP_CHEST_MESSAGE_LINE0");
  textLine2->text = L("SHOP_CHEST_MESSAGE_LINE1");
  textPrice->text = "";
  ShowChestPrice(*ImgViolet, *tmpShopData);
  ShowWhetherAffordable();
  object().SetActive(true);
  // Alpha drops to 0 in the same call that activates the window, so it doesn't flash at full
  // strength before the fade.
  canvasGroup->alpha = 0;
  Tween::Alpha(*canvasGroup, 1, 0.2f);
}

void ShopPackWindowUI::ShowWhetherAffordable() {
  // The free chest looks enabled whatever the balance. Holding exactly gachaCost is enough, as
  // only a lower amount counts as short.
  btnBuy->looksDisabled = tmpShopData && !IsTutorialFreeChest(*tmpShopData) &&
                          IlyraPlayerData::instance().Violet < IlyraDefineAsset::instance().gachaCost;
}

Routine ShopPackWindowUI::SetupPreviewCards() {
  // The table and the offer are looked at after this wait, not before; without either, no cards
  // are dealt.
  co_await TableManager::instance().EnsureLoaded<ChestTable>();
  const ChestTable* chests = LoadedTable<ChestTable>();
  if (!chests || !tmpShopData) co_return;
  // The Violet chest's pool is asked for by rank, the other chest's by what the table picks for
  // preview.
  ChestTable::Rows pool = tmpShopData->id == ShopTable::ID_COST_VIOLET ? chests->GetChestListByRank(1, kPreviewRank)
                                                                       : chests->GetChestListByShowPreview(2);
  for (int i = 0; i < kPreviewCards && i < static_cast<int>(cardsPos.size()); ++i) {
    // A pool of fewer rows leaves the other places empty.
    if (pool.empty()) break;
    const int k = Random::Range(0, static_cast<int>(pool.size()));
    const ChestData* row = pool[k];
    // Taking the drawn row out keeps it from being dealt twice: from 5 rows, the second card is
    // drawn among 4.
    pool.erase(pool.begin() + k);
    // One id is looked up in two tables: the partner row makes the card, the item row gives the
    // name and text of the info window.
    const PartnerData* partner = FindRow<PartnerTable>(row->itemId);
    const ItemData* item = FindRow<ItemTable>(row->itemId);
    infoNames[i] = item ? item->name : "";
    infoDescs[i] = item ? item->des : "";
    // The place is used up all the same: its info is already set, no card is loaded for it, and
    // the loop goes on to the next.
    if (!partner) {
      Log::Error("SetupPreviewCards: no partner row, itemId={}", row->itemId);
      continue;
    }
    // Cards may finish loading in any order. Each callback holds its own i and partner, so a card
    // still lands in its own place.
    LoadObject<PartnerIconUI>(PARTNERICON_UI, {this, [this, i, partner](PartnerIconUI* icon) {
                                                 if (!icon) return;
                                                 // The old card goes only once its replacement is
                                                 // there, so a failed load leaves the place as it
                                                 // was.
                                                 cardsPos.at(i)->DestroyChildren();
                                                 icon->object().SetParent(cardsPos.at(i).get());
                                                 icon->Setup(*partner, false);
                                               }});
  }
  co_await NextFrame();
}

// A press during another is ignored, so the first card's info stays up until a release.
void ShopPackWindowUI::OnInfoBtnPressDown(int idx) {
  if (isDown || idx < 0 || idx >= static_cast<int>(infoNames.size())) return;
  isDown = true;
  fullInfoDesc->richText = true;
  fullInfoName->text = infoNames[idx];
  fullInfoDesc->text = LocalizationManager::FormatString(infoDescs[idx], true);
  // Adds up the widths of the characters as if the text stood on a single line, which the next
  // step turns into a number of lines.
  float advance = 0;
  for (const char32_t c : DecodeUtf8(fullInfoDesc->text)) advance += fullInfoDesc->Advance(c);
  // Rounds to the nearest whole number. An advance of 1000 over 410 is about 2.44, which gives 2
  // and a height of 90 + 46 * 2 = 182; below 205 it gives 0 and the height stays 90.
  const int lines = static_cast<int>(std::floor(advance / DESC_HEIGHT_CUT + 0.5f));
  fullInfoBg->size = {DESC_WIDTH, DESC_HEIGHT + DESC_HEIGHT_ADD * static_cast<float>(lines)};
  fullInfoWindow->SetActive(true);
}

void ShopPackWindowUI::OnInfoBtnPressUp() {
  isDown = false;
  fullInfoWindow->SetActive(false);
}

void ShopPackWindowUI::OnClickOpenChestPorportionUI() {
  // The group is worked out at the press, so closing the offer while the rates load doesn't change
  // it.
  UIManager::instance().OpenUI<ChestProportionUI>(ChestProportionUI::PATH_ASSET,
                                                  {this, [group = ChestGroup()](ChestProportionUI* rates) {
                                                     if (rates) rates->Setup(group);
                                                   }});
}

// With an onYes the dialog is a question and gets a cancel callback too; with an empty one it is a
// plain notice. If the dialog can't be opened, isClick is cleared at once, or the buy button would
// stay dead.
void ShopPackWindowUI::Refuse(const std::string& text, Callback<> onYes) {
  UIManager::instance().OpenUI<CommonInfoUI>(
      CommonInfoUI::PATH_ASSET, {this, [this, text, onYes](CommonInfoUI* dialog) {
                                   if (!dialog) {
                                     isClick = false;
                                     return;
                                   }
                                   const bool asksToLeave = static_cast<bool>(onYes);
                                   dialog->Setup("", text,
                                                 onYes ? onYes : Callback<>{this, [this] { isClick = false; }},
                                                 asksToLeave ? Callback<>{this,
                                                                          [this] {
                                                                            Log::Info("OnClickBtnCancel: cancel");
                                                                            isClick = false;
                                                                          }}
                                                             : Callback<>{});
                                   // However the dialog goes, the buy button answers again.
                                   dialog->onDismissed = {this, [this] { isClick = false; }};
                                   // A notice frees the buy button as soon as it is set up; a
                                   // question holds it until it is answered or dismissed.
                                   if (!asksToLeave) isClick = false;
                                 }});
}

void ShopPackWindowUI::OnClickPackWindowBtnBuy() {
  if (isClick || !tmpShopData) return;
  isClick = true;
  // The tutorial's draw comes before the busy and price checks, so neither can refuse it. It takes
  // group 1, which is the Violet chest's.
  if (IsTutorialFreeChest(*tmpShopData)) return OpenChestWindow(true, 1);

  const IlyraPlayerData& player = IlyraPlayerData::instance();
  // Any one of the four refuses the draw; both indexes have to be -1 for it to go on.
  const bool isBusy = (shopUI && shopUI->IsBattleBoss()) || player.SelectRealmIdx != -1 ||
                      player.SelectGodRealmIdx != -1 || BattleHooks::instance().isTrialActive();
  if (isBusy) return Refuse(L("SHOP_CHEST_IS_BATTLE_BOSS"), {});
  if (player.Violet < IlyraDefineAsset::instance().gachaCost) {
    // Yes leaves the offer; it goes as its close button takes it.
    return Refuse(L("SHOP_CHEST_VIOLET_NOT_ENOUGH", true), {this, [this] {
                                                              isClick = false;
                                                              OnClickPackWindowBtnClose();
                                                            }});
  }
  OpenChestWindow(false, ChestGroup());
}

// The blocked back key and the hidden layout last until UiChestCloseCb undoes them. The chest
// window gets that as its close callback, and it runs right away if the window can't be opened.
void ShopPackWindowUI::OpenChestWindow(bool isTutorial, int groupId) {
  UIManager::instance().StopUseBackBtn = true;
  SendEvent(EventID::BattlePauseEvent, false);
  layouts.at(kChestLayout)->SetActive(false);
  UIManager::instance().OpenUI<ShopChestUI>(
      ShopChestUI::PATH_ASSET, {this, [this, isTutorial, groupId](ShopChestUI* chest) {
                                  isClick = false;
                                  if (!chest) return UiChestCloseCb();
                                  SendEvent(EventID::UpdateVioletAmountWindow, false);
                                  chest->Setup(isTutorial, groupId, {this, &ShopPackWindowUI::UiChestCloseCb});
                                }});
}

void ShopPackWindowUI::UiChestCloseCb() {
  UIManager::instance().StopUseBackBtn = false;
  layouts.at(kChestLayout)->SetActive(true);
  // Draws may have spent Violet since the button was last set, so its look is worked out again.
  ShowWhetherAffordable();
  SendEvent(EventID::UpdateVioletAmountWindow, true);
}

void ShopPackWindowUI::OnClickPackWindowBtnClose() {
  // What the back key would do is done here already.
  isAnswered = true;
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  for (const Ref<Object>& layout : layouts) layout->SetActive(false);
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  // With no offer set, a buy press during the fade returns at once.
  tmpShopData = nullptr;
  if (shopUI) shopUI->SetupShopLayout();
  previewRoutine.Kill();
  // The base close waits for the end of the fade, so the window isn't removed while still visible.
  Tween::Alpha(*canvasGroup, 0, 0.2f).OnComplete({this, [this] { Base::OnClickCloseBtn(); }});
}

// The shop is laid out again here as well, so its prices and order are brought up to date
// whichever way the offer is left.
void ShopPackWindowUI::OnDismissed() {
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  previewRoutine.Kill();
  if (shopUI) shopUI->SetupShopLayout();
  Base::OnDismissed();
}

// Covers a window destroyed without passing through either way of closing, when the deal may still
// be running.
void ShopPackWindowUI::OnScreenDestroyed() {
  previewRoutine.Kill();
  Base::OnScreenDestroyed();
}

}  // namespace ilyra
