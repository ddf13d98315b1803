/*
 * Offers the ways out of a defeat and tells the battle by event which one was taken. Setup sets
 * the price and shuts the buttons that cannot be used. The three button handlers share the latch
 * isClick, so whichever is pressed first blocks the others. A No to the cost question or a video
 * that fails releases it, and the player can choose again.
 */
#include "game/battle/screens/retire_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/tap_hold.h"
#include "game/framework/screens/ui_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/widgets/able_button.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {

ILYRA_DECLARE(RetireUI) {
  FIELD(costBtn);
  FIELD(textCost);
  FIELD(adsBtn);
  FIELD(retireBtn);
  FIELD(costWords);
  FIELD(outOfViolet);
  HANDLER(OnClickRetireBtn);
  HANDLER(OnClickContinueBtn);
  HANDLER(OnClickContinueBtn_Ads);
}

int RetireUI::violetCost() const { return IlyraDefineAsset::instance().continueCost; }

void RetireUI::Start() {
  // With no animator, or one that is no longer in the opening clip, the screen counts as opened,
  // so the buttons do not stay held for lack of a clip.
  const auto isOpened = [animator = Ref<Animator>(object().GetComponent<Animator>())] {
    return !animator || !animator->IsPlaying("open") || animator->NormalizedTime() >= 1;
  };
  StartRoutine(*this, HoldTaps({&costBtn->object(), &adsBtn->object(), &retireBtn->object()}, kTapHold, isOpened));
}

void RetireUI::Setup() {
  const IlyraPlayerData& record = IlyraPlayerData::instance();
  textCost->text = std::to_string(violetCost());
  const bool canPay = record.Violet >= violetCost();
  // A shut button says what is missing, as the cost dialog's Yes does; this one also takes no press.
  ShowWhetherAble(*costBtn, canPay, *costWords, *outOfViolet);
  costBtn->interactable = canPay;
  adsBtn->interactable = !record.AlreadyUseAdsResurrection;
}

void RetireUI::OnClickRetireBtn() {
  // Tests and sets the latch in one step, so the second of two quick taps ends here.
  if (std::exchange(isClick, true)) return;
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  // The battle hears of the retreat from the close callback, not at the press. The latch stays
  // set, since the screen is on its way out.
  UIManager::instance().CloseUI(&object(), {this, [] { SendEvent(EventID::RetireUiBossBtn); }},
                                TransferEffect::ANIMATION);
}

void RetireUI::OnClickContinueBtn() {
  if (std::exchange(isClick, true)) return;
  const int cost = violetCost();
  OpenCostDialog({.title = LFormat(UI_RETIRE_COST_CONFIRM, cost),
                  .onYes = {this, &RetireUI::ContinueBtnCB},
                  .onNo = {this, &RetireUI::OnCostAnswerNo},
                  // The back key on the question counts as No.
                  .onDismissed = {this, &RetireUI::OnCostAnswerNo},
                  .canSayYes = IlyraPlayerData::instance().Violet >= cost});
}

void RetireUI::OnCostAnswerNo() {
  isClick = false;
  Log::Info("OnClickBtnCancel: cancel");
}

void RetireUI::ContinueBtnCB() {
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::ANIMATION);
  // The Violet is taken before the battle is told to continue, so whoever handles that event
  // already sees the reduced balance.
  IlyraPlayerData::instance().AddViolet(-violetCost());
  SendEvent(EventID::ContinueUiBossBtn);
  isClick = false;
}

void RetireUI::OnClickContinueBtn_Ads() {
  if (std::exchange(isClick, true)) return;
  retireBtn->interactable = false;
  // The button may already be shut for want of Violet. Its state is kept so that OnAdFinish does
  // not open it to a player who cannot pay.
  costBtnIsInteractable = costBtn->interactable;
  costBtn->interactable = false;
  AdsManager& ads = AdsManager::instance();
  // A request that the service refuses as busy would never be answered.
  if (ads.isAdShown()) {
    // Taking the failure path here gives back the latch and both buttons changed above.
    OnAdFinish(false);
    return;
  }
  ads.ShowAd({this, &RetireUI::OnAdFinish}, "none", AdUnitIdSet::Front_ResumeBattle_Recoverlife_Rewarded,
             SCREEN_NAME_ADS);
}

void RetireUI::OnAdFinish(bool isSuccess) {
  if (isSuccess) {
    SendEvent(EventID::UpdateVioletAmountWindow, false);
    UIManager::instance().CloseUI(&object(), {}, TransferEffect::ANIMATION);
    IlyraPlayerData::instance().AlreadyUseAdsResurrection = true;
    SendEvent(EventID::ContinueUiBossBtnAfterSeeAds);
  } else {
    // Released on failure only. After a success the latch keeps the closing screen from taking
    // another press, even though the buttons are opened again below.
    isClick = false;
  }
  retireBtn->interactable = true;
  costBtn->interactable = costBtnIsInteractable;
}

}  // namespace ilyra
