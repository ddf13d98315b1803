/*
 * Runs the ads chest window from offer to payment. Start works out the plain amount, one of the
 * two buttons fixes the final amount and raises the result panel, and closing sends that amount
 * out as an event. Two separate flags guard the choice and the payment, so repeated taps change
 * neither.
 */
#include "game/equipment/ads/ads_ui.h"

#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"

namespace ilyra {
namespace {

constexpr int kSpPerLevelSquared = 30;
// The floor decides up to level 10, where 10 * 10 * 30 is exactly 3000; level 20 gives 12000.
constexpr int kLeastSp = 3000;

}  // namespace

ILYRA_DECLARE(AdsUI) {
  FIELD(textRewardSp);
  FIELD(textYesBtn);
  FIELD(uiRewardSp);
  FIELD(textGetSp);
  HANDLER(OnClickYesBtn);
  HANDLER(OnClickNoBtn);
}

int AdsUI::RewardSp(int level) {
  return std::max(Saturate<int>(int64_t{level} * level * kSpPerLevelSquared), kLeastSp);
}

void AdsUI::Start() {
  // It pays on its own closing, so the back key may not take it away.
  CanReturnBtnClose = false;
  const IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  // Without a current character the offer is that of level 1, which the floor lifts to 3000.
  adsRewardSp = RewardSp(character ? character->Level : 1);
  textRewardSp->text = "X " + std::to_string(adsRewardSp);
  textYesBtn->text = L("ADSUI_GET_REWARD");
}

void AdsUI::Choose(int multiplier, std::string_view logName) {
  // The panel covers both buttons, and a second choice is refused all the same.
  if (std::exchange(hasChosen, true)) return;
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  adsRewardSp = Saturate<int>(int64_t{adsRewardSp} * multiplier);
  IlyraAnalyticsManager::LogAdsReward(logName, adsRewardSp);
  textGetSp->text = "X " + std::to_string(adsRewardSp);
  uiRewardSp->SetActive(true);
}

void AdsUI::OnClickYesBtn() {
  if (!hasChosen) Log::Info("OnAdsFinish: isSuccess={}", true);
  Choose(kMultiplier, "sp5x");
}

void AdsUI::OnClickNoBtn() { Choose(1, "sp1x"); }

void AdsUI::OnClickCloseBtn() {
  // Set before the events go out, so a second close neither pays again nor restarts the countdown.
  if (std::exchange(isGetReward, true)) return;
  PlaySound(SOUNDFX_BTN_SOUND_GET_SP_OK);
  SendEvent(EventID::StartCountdownAdsChest);
  SendEvent(EventID::BattleDropOutAdsSp, adsRewardSp);
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE);
}

}  // namespace ilyra
