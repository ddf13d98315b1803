#pragma once

#include "engine/render/text.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The SP that the partners gathered while the player was away, taken plain or doubled after a video.
class OfflineRewardUI : public IlyraUIBase {
  ILYRA_COMPONENT(OfflineRewardUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_offline_reward";
  static constexpr std::string_view SOUNDFX_BTN_SOUND_YES = "lvup_general";

  void OnClickYesBtn();
  void OnClickShowAdsBtn();
  void OnClickCloseBtn() override;

 private:
  void Start() override;
  // Also when the window has closed while the video ran; `window` is then null.
  static void OnAdFinish(OfflineRewardUI* window, bool isSuccess);
  static void PayPile(int multiplier);
  void PayOut(int multiplier);

  Ref<Text> textRewardSp;
  Ref<Text> textPartnerTotalAtk;
  bool isPaid = false;
};

}  // namespace ilyra
