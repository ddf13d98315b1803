#include "game/equipment/ads/offline_reward_ui.h"

#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/offline_reward_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/ads/ads_manager.h"

namespace ilyra {

ILYRA_DECLARE(OfflineRewardUI) {
  FIELD(textRewardSp);
  FIELD(textPartnerTotalAtk);
  HANDLER(OnClickYesBtn);
  HANDLER(OnClickShowAdsBtn);
}

void OfflineRewardUI::Start() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  textRewardSp->text = "X " + std::to_string(player.TotalOfflineRewardSP);
  const int total = player.GetParnerTotalAtk();
  const OfflineRewardTable* table = LoadedTable<OfflineRewardTable>();
  const OfflineRewardData* row = table ? table->GetOfflineRewardDataByPartnerTotalAtk(total) : nullptr;
  textPartnerTotalAtk->text = LFormat("OFFLINEREWARDUI_PARTNER_TOTAL_ATK", row ? row->offlineSpLv : 0, total);
}

// The pile is taken from the record as it is paid, so it goes out once, whether or not the window is still open.
void OfflineRewardUI::PayPile(int multiplier) {
  const int sp = IlyraPlayerData::instance().GetOfflineRewardSp();
  SendEvent(EventID::BattleDropOutAdsSp, Saturate<int>(int64_t{sp} * multiplier));
}

void OfflineRewardUI::PayOut(int multiplier) {
  // A second tap, or a video that ends after a plain claim, finds nothing left to pay.
  if (std::exchange(isPaid, true)) return;
  PayPile(multiplier);
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE);
}

void OfflineRewardUI::OnClickYesBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_YES);
  PayOut(1);
}

void OfflineRewardUI::OnClickShowAdsBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_YES);
  AdsManager& ads = AdsManager::instance();
  // The service holds the answer rather than the window, which the player may close while the video runs.
  ads.ShowAd({&ads, [window = Ref<OfflineRewardUI>(this)](bool isSuccess) { OnAdFinish(window.get(), isSuccess); }},
             CheckRewardType::None, AdUnitIdSet::Front_Menu_PartnerMultipleCrystal_Rewarded, "Menu_MultipleCrystal");
}

void OfflineRewardUI::OnAdFinish(OfflineRewardUI* window, bool isSuccess) {
  if (!isSuccess) return;
  if (window) return window->PayOut(2);
  PayPile(2);
}

void OfflineRewardUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

}  // namespace ilyra
