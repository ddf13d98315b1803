#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/record/player_record.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/online/settings/settings_toggle_slider.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/dialogs/connecting_overlay.h"

namespace ilyra {

// The settings: volume, sign-in and the cloud save, language, three switches, links, two reward items with their
// cool-downs, BP bought with Violet, a one-time gift, and deleting all data. A first sign-in from here pays a reward
// and offers the cloud's copy of the record when that is further ahead.
class SettingsUI : public IlyraUIBase {
  ILYRA_COMPONENT(SettingsUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_settings";
  static constexpr std::string_view SOUNDFX_BTN_SOUND_GET_REWARD = "lvup_general";
  static constexpr std::string_view SETTINGSUI_DELETE_DATA = "SETTINGSUI_DELETE_DATA";
  static constexpr std::string_view SETTINGSUI_DELETE_DATA_CONFIRM = "SETTINGSUI_DELETE_DATA_CONFIRM";
  static constexpr std::string_view SETTINGSUI_ADS_WATCH = "SETTINGSUI_ADS_WATCH";
  static constexpr std::string_view SETTINGSUI_ADS_COOLDOWN = "SETTINGSUI_ADS_COOLDOWN";

  // Rows and buttons.
  void OnClickItem_0();
  void OnClickItem_1();
  void OnClickItem_2();
  void OnClickItem_3();
  void OnClickItem_4(bool on);
  void OnClickItem_5(bool on);
  void OnClickItem_6(bool on);
  void OnClickItem_7();
  void OnClickItem_8();
  void OnClickItem_9();
  void OnClickItem_Ads();
  void OnClickItem_AdsBP();
  void OnClickItem_Email();
  void OnClickItem_web_forum();
  void OnClickItem_compensation_reward();
  void onClickItem_recover_bp();
  void OnClickGetReward();
  void OnClickCloseBtn() override;
  void EnableBlocker(bool enable);

  // Escapes a text for an address, with blanks as "%20".
  static std::string MyEscapeURL(std::string_view text);

 private:
  void Start() override;
  void OnScreenDestroyed() override;

  void SetupRewardFBLogin();
  void SetupRewardFBLike();
  void ShowReward(int64_t violet);
  void OnRewardFinish(bool isSuccess, int violet, bool needCloudSave);
  // Also when the screen has closed while the video ran; `screen` is then null.
  static void OnRewardBPFinish(SettingsUI* screen, bool isSuccess, int bp, bool needCloudSave);
  void OnLoginResult(bool isSuccess, const std::string& message, IlyraLoginManager::ReturnCode code);
  void OnLoadResult(bool isSuccess, const std::string& text);
  Routine OpenLoginPrompt();
  Routine Login();
  Routine LoadAfterLogin();
  Routine Restore(std::string cloudText);
  Routine PayVioletReward();
  Routine WatchBPAd();
  Routine StartUpdateCooldown();
  Routine StartSetupList();
  void ShowVioletRow() const;
  void ShowCooldown(Ticks remaining, Button& item, Object& watchFace, Object& cooldownFace, Text& text) const;
  void ChangeSwitch(std::string_view key, bool on);
  void RecoverBP(int needBp, int64_t cost);

  Ref<Object> imageBg;
  Ref<Object> content;
  Ref<Object> uiGetReward;
  Ref<Text> textGetRewardViolet;
  Ref<SettingsToggleSlider> toggleSliderLunkpaw;
  Ref<SettingsToggleSlider> toggleSliderNotification;
  Ref<SettingsToggleSlider> toggleSliderGesture;
  Ref<Button> itemAds;
  Ref<Object> goWatchAds;
  Ref<Object> goCooldown;
  Ref<Text> textCooldown;
  Ref<Object> goLockedAds;
  Ref<Text> textLockedAds;
  Ref<Button> itemBPAds;
  Ref<Object> goWatchBPAds;
  Ref<Object> goBPCooldown;
  Ref<Text> textBPCooldown;
  Ref<Text> textFbLogin;
  Ref<Object> textFbNotLogin;
  Ref<Object> textLike;
  Ref<Object> textNotLike;
  Ref<Text> textVersion;
  Ref<Object> imageTip;
  Ref<Object> imageTipBP;
  Ref<Object> textCompensationGet;
  Ref<Text> textCompensationNotGet;

  ConnectingOverlay interConectUI;
  std::string tmpAdsCooldown;
  RoutineHandle cooldownRoutine;
  RoutineHandle listRoutine;
  bool showClickLoginEvent = false;
  // Against a second tap on the Violet item before its cool-down has been stamped.
  bool isPayingViolet = false;
};

}  // namespace ilyra
