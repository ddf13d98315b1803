/*
 * Runs the settings screen: switches, sign-in, links, rewards, BP and the deletion of the player's
 * data. Start fills the labels and starts two routines, one that reveals the rows and one that
 * refreshes the cool-downs each second; both are killed when the screen goes. Sign-in leads from
 * OnClickItem_1 through the prompt to OnLoginResult and on to a look at the cloud's copy. Several
 * rewards end in OnRewardFinish, which pays, saves and closes the connecting overlay.
 */
#include "game/online/settings/settings_ui.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/scene/application.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/equipment/ads/bp_ad_reward.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/online/settings/cloud_restore.h"
#include "game/online/settings/settings_keys.h"
#include "game/online/settings/settings_login_ui.h"
#include "game/online/settings/settings_save_ui.h"
#include "game/online/settings/settings_volume_ui.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/click_events.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tips/tip_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

using namespace settings_keys;

constexpr int kFirstLoginReward = 100;
constexpr int kSocialPageReward = 50;
constexpr int kVioletItemReward = 50;
// The tap handler and the look of the row both read this level, so they can't disagree.
constexpr int kVioletItemLevel = 10;
// Paid in BP, unlike the rewards above, which are Violet.
constexpr int kBPAdReward = 3;
constexpr int kCompensationReward = 1000;
constexpr int kCompensationLevel = 20;
constexpr float kRowWidth = 570;
constexpr float kRowHeight = 97;
constexpr std::string_view kBPAdScreenName = "DomainOfTrials_RecoverBP";

// The addresses of the links are entries of the configuration.
std::string Link(std::string_view key, std::string_view fallback) { return host().device.GetConfig(key, fallback); }

int CurrentLevel() {
  const IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  // Without a current character the level is 0, which is below both level limits of this screen.
  return character ? character->Level : 0;
}

int LevelOf(PlayerRecord& record) {
  // Looked up with find, because indexing the map would add an empty character to the record. A
  // missing one counts as level 0, which is never ahead of the player, so such a copy isn't
  // offered.
  const auto character = record.DicCharacterData.find(record.CurrentCharacterID);
  return character == record.DicCharacterData.end() ? 0 : character->second.Level;
}

void LogMenu(std::string_view event) { IlyraAnalyticsManager::LogAdEvent(ClickEventType::MainMenu, event); }

}  // namespace

ILYRA_DECLARE(SettingsUI) {
  FIELD(imageBg);
  FIELD(content);
  FIELD(uiGetReward);
  FIELD(textGetRewardViolet);
  FIELD(toggleSliderLunkpaw);
  FIELD(toggleSliderNotification);
  FIELD(toggleSliderGesture);
  FIELD(itemAds);
  FIELD(goWatchAds);
  FIELD(goCooldown);
  FIELD(goLockedAds);
  FIELD(textLockedAds);
  FIELD(textCooldown);
  FIELD(itemBPAds);
  FIELD(goWatchBPAds);
  FIELD(goBPCooldown);
  FIELD(textBPCooldown);
  FIELD(textFbLogin);
  FIELD(textFbNotLogin);
  FIELD(textLike);
  FIELD(textNotLike);
  FIELD(textVersion);
  FIELD(imageTip);
  FIELD(imageTipBP);
  FIELD(textCompensationGet);
  FIELD(textCompensationNotGet);
  HANDLER(OnClickItem_0);
  HANDLER(OnClickItem_1);
  HANDLER(OnClickItem_2);
  HANDLER(OnClickItem_3);
  HANDLER(OnClickItem_4);
  HANDLER(OnClickItem_5);
  HANDLER(OnClickItem_6);
  HANDLER(OnClickItem_7);
  HANDLER(OnClickItem_8);
  HANDLER(OnClickItem_9);
  HANDLER(OnClickItem_Ads);
  HANDLER(OnClickItem_AdsBP);
  HANDLER(OnClickItem_Email);
  HANDLER(OnClickItem_web_forum);
  HANDLER(OnClickItem_compensation_reward);
  HANDLER(onClickItem_recover_bp);
  HANDLER(OnClickGetReward);
}

void SettingsUI::Start() {
  toggleSliderLunkpaw->Setup(host().settings.GetInt(KEY_SETTINGS_LUNKPAW, kDefaultSwitch));
  toggleSliderNotification->Setup(host().settings.GetInt(KEY_SETTINGS_NOTIFICATION, kDefaultSwitch));
  toggleSliderGesture->Setup(host().settings.GetInt(KEY_SETTINGS_GESTURE, kDefaultSwitch));
  // Needed before the cool-down routine starts, as ShowCooldown formats the time left with it.
  tmpAdsCooldown = L(SETTINGSUI_ADS_COOLDOWN);
  SetupRewardFBLogin();
  SetupRewardFBLike();

  const IlyraPlayerData& player = IlyraPlayerData::instance();
  const std::string& version = host().device.facts().applicationVersion;
  // A player without an ID yet sees the version alone.
  textVersion->text = player.PlayerID.empty() ? fmt::format("Ver : {}", version)
                                              : fmt::format("ID : {}   Ver : {}", player.PlayerID, version);
  // Both handles are kept for OnScreenDestroyed.
  cooldownRoutine = StartRoutine(StartUpdateCooldown());
  listRoutine = StartRoutine(StartSetupList());
  // These two marks are set here once; the per-second refresh leaves them alone.
  imageTip->SetActive(TipManager::instance().CheckAdsRewardTime());
  imageTipBP->SetActive(TipManager::instance().CheckAdsRewardBPTime());

  textCompensationGet->SetActive(player.CompensationReward_20181122);
  textCompensationNotGet->object().SetActive(!player.CompensationReward_20181122);
  if (!player.CompensationReward_20181122) {
    // Level 19 gets the first-stage text UI_HAPPY_NEW_YEAR_LV_MSG, level 20 the one ending in
    // MSG2. The text is chosen once, when the screen starts.
    textCompensationNotGet->text =
        L(CurrentLevel() >= kCompensationLevel ? "UI_HAPPY_NEW_YEAR_LV_MSG2" : "UI_HAPPY_NEW_YEAR_LV_MSG");
  }
}

void SettingsUI::OnScreenDestroyed() {
  // The cool-down loop has no end of its own, and both routines write to the screen's objects, so
  // they are stopped before the base takes the screen down.
  cooldownRoutine.Kill();
  listRoutine.Kill();
  Base::OnScreenDestroyed();
}

// One row a frame. The forum is for the players of one language only, and rows for developers never show.
Routine SettingsUI::StartSetupList() {
  // Starts at 1, so the content is one row higher than the rows shown: 10 rows give 11 * 97 =
  // 1067.
  int count = 1;
  for (Object* row : content->Children()) {
    co_await NextFrame();
    // A skipped row isn't switched off, just left as it is, so these rows have to be inactive in
    // the scene already. They still take up their frame.
    if (row->name.find("debug") != std::string::npos) continue;
    if (row->name == "item_web_forum" && LocalizationManager::instance().CurrentLanguage != Language::Chinese_TW) {
      continue;
    }
    row->SetActive(true);
    ++count;
  }
  // Set after the last row, when the count is final.
  content->size = {kRowWidth, kRowHeight * static_cast<float>(count)};
}

Routine SettingsUI::StartUpdateCooldown() {
  for (;;) {
    // Done before the first wait, so the rows are right from the start and not a second later.
    ShowVioletRow();
    ShowCooldown(AdsManager::instance().GetTimeSpan("bp"), *itemBPAds, *goWatchBPAds, *goBPCooldown, *textBPCooldown);
    co_await Seconds(1);
  }
}

// Below its level the daily Violet looks shut and names the level; a tap still tells why.
void SettingsUI::ShowVioletRow() const {
  // Comes first: it sets the two faces by the cool-down alone, and the lock below then overrides
  // them.
  ShowCooldown(AdsManager::instance().GetTimeSpan("violet"), *itemAds, *goWatchAds, *goCooldown, *textCooldown);
  const bool isLocked = CurrentLevel() < kVioletItemLevel;
  // Only the look changes here; whether the button takes taps was settled by ShowCooldown.
  itemAds->looksDisabled = isLocked;
  goLockedAds->SetActive(isLocked);
  if (!isLocked) return;
  // Leaves the lock as the only face. Once the level is reached, the next refresh returns before
  // this and the cool-down's choice stands.
  goWatchAds->SetActive(false);
  goCooldown->SetActive(false);
  textLockedAds->text = LFormat("MENUUI_SKILL_UNLOCKLV", kVioletItemLevel);
}

void SettingsUI::ShowCooldown(Ticks remaining, Button& item, Object& watchFace, Object& cooldownFace,
                              Text& text) const {
  // Zero or less means that the wait is over. The time text then keeps its old value, which
  // doesn't matter while its face is hidden.
  const bool isReady = remaining <= 0;
  watchFace.SetActive(isReady);
  cooldownFace.SetActive(!isReady);
  item.interactable = isReady;
  if (isReady) return;
  // Parts of a second are dropped. 5025 seconds give 5025 / 3600 = 1 hour, 83 % 60 = 23 minutes
  // and 5025 % 60 = 45 seconds.
  const int64_t seconds = remaining / kTicksPerSecond;
  // The components of the time left, as a clock shows them.
  text.text = Format(tmpAdsCooldown, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void SettingsUI::SetupRewardFBLogin() {
  const bool isLogined = IlyraLoginManager::instance().IsLogined();
  const bool isRewarded = IlyraPlayerData::instance().IsRewardFBLogin;
  // The first label belongs to players who have had the reward and tells them whether they are
  // signed in; the second invites those who have neither. Signed in but not yet rewarded, neither
  // shows. Called again after each sign-in and sign-out that this screen handles.
  textFbLogin->object().SetActive(isRewarded);
  if (isRewarded) textFbLogin->text = L(isLogined ? "SETTINGSUI_ALREADY_LOGIN" : "SETTINGSUI_RELOGIN");
  textFbNotLogin->SetActive(!isLogined && !isRewarded);
}

void SettingsUI::SetupRewardFBLike() {
  const bool isRewarded = IlyraPlayerData::instance().IsRewardFBLike;
  textLike->SetActive(isRewarded);
  textNotLike->SetActive(!isRewarded);
}

void SettingsUI::ShowReward(int64_t violet) {
  textGetRewardViolet->text = fmt::format("x {}", violet);
  // Moved to the end of its siblings so that it lies over the rows.
  uiGetReward->SetAsLastSibling();
  uiGetReward->SetActive(true);
}

// The shared end of the rewards for signing in, for the social page and for the daily Violet. A
// success of 50 adds 50 Violet, saves, shows "x 50" and logs "50". Anything else pays nothing and
// logs "0", but still closes the overlay, so callers with nothing to pay come through here as
// well.
void SettingsUI::OnRewardFinish(bool isSuccess, int violet, bool needCloudSave) {
  Log::Info("OnRewardFinish: isSuccess={}", isSuccess);
  std::string value = "0";
  if (isSuccess) {
    IlyraPlayerData::instance().AddViolet(violet);
    // Callers set their flag or time stamp before they call, so this one save holds both the
    // payment and the mark that stops a second one.
    std::optional<std::string> record = IlyraPlayerData::SaveToStorage(true);
    if (record && needCloudSave && IlyraLoginManager::instance().IsLogined()) {
      // Sent without a callback: nobody waits for the upload, and the reward is already in the
      // local save.
      IlyraLoginManager::instance().SaveData(std::move(*record));
    }
    ShowReward(violet);
    value = std::to_string(violet);
  }
  IlyraAnalyticsManager::LogAdsReward(value);
  // Closed even for a caller that never opened it, such as the social page.
  interConectUI.Close();
}

void SettingsUI::OnClickGetReward() {
  PlaySound(SOUNDFX_BTN_SOUND_GET_REWARD);
  uiGetReward->SetActive(false);
}

void SettingsUI::OnClickItem_0() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  UIManager::instance().OpenUI(SettingsVolumeUI::PATH_ASSET);
}

void SettingsUI::OnClickItem_1() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  // One row does both: it signs out when signed in, and otherwise opens the prompt.
  if (IlyraLoginManager::instance().IsLogined()) {
    OpenInfoDialog({.title = L("SETTINGSUI_FB_LOGOUT", true),
                    .onYes = {this,
                              [this] {
                                IlyraLoginManager::instance().Logout();
                                // Brings the label in line with the sign-out.
                                SetupRewardFBLogin();
                              }},
                    .onNo = JustClose()});
    return;
  }
  // OnClickItem_2 turns this off for one call, when the player comes here from its dialog and not
  // by a tap on this row. It is turned on again at once, so the next real tap is logged.
  if (showClickLoginEvent) LogMenu(ClickLoginEvent::Menu_Login_Click);
  showClickLoginEvent = true;
  StartRoutine(OpenLoginPrompt());
}

Routine SettingsUI::OpenLoginPrompt() {
  const Ref<SettingsLoginUI> prompt = co_await Open<SettingsLoginUI>(SettingsLoginUI::PATH_ASSET);
  // The screen may have failed to open; there is nothing to ask then.
  if (!prompt) co_return;
  prompt->Setup({this,
                 [this] {
                   StartRoutine(Login());
                   LogMenu(ClickLoginEvent::Menu_Login_Using_Google_Click);
                 }},
                {this, [] { LogMenu(ClickLoginEvent::Menu_Login_Cancel_Login_Click); }});
}

Routine SettingsUI::Login() {
  // Stays up until OnLoginResult passes through OnRewardFinish, which closes it on each path.
  co_await interConectUI.Open();
  IlyraLoginManager::instance().LoginCloudWithGoogle({this, &SettingsUI::OnLoginResult});
}

void SettingsUI::OnLoginResult(bool isSuccess, const std::string& message, IlyraLoginManager::ReturnCode code) {
  if (!isSuccess) {
    OpenInfoDialog({.title = LoginFailedTitle(code)});
    Log::Error("{}", message);
    return OnRewardFinish(false, 0, false);
  }
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // The reward is paid for the first sign-in only. The flag is set before the payment, so that the
  // save made there includes it.
  if (!player.IsRewardFBLogin) {
    player.IsRewardFBLogin = true;
    OnRewardFinish(true, kFirstLoginReward, false);
  } else {
    // A later sign-in has succeeded too, but has nothing to pay; this closes the overlay.
    OnRewardFinish(false, 0, false);
  }
  // Comes after the flag has been set, as the labels depend on it.
  SetupRewardFBLogin();
  StartRoutine(LoadAfterLogin());
}

Routine SettingsUI::LoadAfterLogin() {
  // OnRewardFinish has just closed the overlay, so it is opened anew for the second request.
  co_await interConectUI.Open();
  IlyraLoginManager::instance().LoadData({this, &SettingsUI::OnLoadResult});
}

// After a sign-in, the cloud's copy is offered only when its heroine is further ahead.
void SettingsUI::OnLoadResult(bool isSuccess, const std::string& text) {
  // Closes without a message: the player asked to sign in, not to load.
  if (!isSuccess) return interConectUI.Close();
  // Tells the player itself when the copy can't be read or was restored less than a day ago, so
  // those messages can follow a sign-in too.
  std::optional<PlayerRecord> cloud = RestorableCloudRecord(text);
  if (!cloud) return interConectUI.Close();
  const int cloudLevel = LevelOf(*cloud);
  // A tie keeps the local save: at level 12, a cloud copy at 12 is passed over and one at 13 is
  // offered.
  if (CurrentLevel() >= cloudLevel) return interConectUI.Close();
  // The overlay stays open beneath the question. No and dismissal close it, while yes leaves it up
  // for Restore. The text is captured by value, because the parameter is a reference and the
  // answer comes after this method has returned.
  OpenInfoDialog({.title = LFormat("SETTINGSUI_REVERT_SAVE", cloudLevel),
                  .desc = L("SETTINGSUI_REVERT_SAVE_DES"),
                  .onYes = {this, [this, text] { StartRoutine(Restore(text)); }},
                  .onNo = {this, [this] { interConectUI.Close(); }},
                  .onDismissed = {this, [this] { interConectUI.Close(); }}});
}

Routine SettingsUI::Restore(std::string cloudText) {
  // Success means that the game is quitting, so the overlay is closed only after a failure.
  if (co_await RestoreFromCloud(std::move(cloudText))) co_return;
  OpenInfoDialog({.title = L("SETTINGSUI_LOAD_FAILED")});
  interConectUI.Close();
}

void SettingsUI::OnClickItem_2() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  if (IlyraLoginManager::instance().IsLogined()) {
    UIManager::instance().OpenUI(SettingsSaveUI::PATH_ASSET);
    return;
  }
  OpenInfoDialog({.title = L("SETTINGSUI_NEED_LOGIN", true),
                  .onYes = {this,
                            [this] {
                              LogMenu(ClickLoginEvent::Menu_Login_Yes_Click);
                              // Must be cleared before the call below, which reads it and sets it
                              // again.
                              showClickLoginEvent = false;
                              OnClickItem_1();
                            }},
                  .onNo = {this, [] { LogMenu(ClickLoginEvent::Menu_Login_Cancel_Click); }}});
}

void SettingsUI::OnClickItem_3() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  // An index of -1 means that no realm is under way. The language stays fixed during a realm, and
  // during a trial for as long as its isActive is set, which lasts beyond the trial's end.
  if (player.SelectRealmIdx != -1 || player.SelectGodRealmIdx != -1 || RankingManager::instance().isActive) {
    OpenInfoDialog({.desc = L("UI_LANGUAGE_CANT_CHANGE"), .playSound = false});
    return;
  }
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  UIManager::instance().OpenUI("UI/ui_language");
}

void SettingsUI::ChangeSwitch(std::string_view key, bool on) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  // Written as 1 or 0, which fits the switch's Setup, where exactly 1 is on.
  host().settings.SetInt(key, on ? 1 : 0);
}

void SettingsUI::OnClickItem_4(bool on) {
  // Stored before the event goes out, so a listener that reads the setting finds the new value.
  ChangeSwitch(KEY_SETTINGS_LUNKPAW, on);
  SendEvent(EventID::SettingsEnableLunkpaw, on, false);
}

// The record schedules its reminders only while this is on.
void SettingsUI::OnClickItem_5(bool on) { ChangeSwitch(KEY_SETTINGS_NOTIFICATION, on); }

void SettingsUI::OnClickItem_6(bool on) {
  ChangeSwitch(KEY_SETTINGS_GESTURE, on);
  SendEvent(EventID::SettingsGesture, on);
}

void SettingsUI::OnClickItem_7() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  host().device.OpenUrl(Link("socialPageUrl", "https://ilyra.example/community"));
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Paid once, for the tap itself; what the player does on the page plays no part. The flag is set
  // first, so that the save in OnRewardFinish includes it.
  if (!player.IsRewardFBLike) {
    player.IsRewardFBLike = true;
    SetupRewardFBLike();
    OnRewardFinish(true, kSocialPageReward, false);
  }
  LogMenu(ClickMenuEvent::Menu_Facebook_Click);
}

void SettingsUI::OnClickItem_8() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  host().device.OpenUrl(Link("privacyPolicyUrl", "https://ilyra.example/privacy"));
}

void SettingsUI::OnClickItem_web_forum() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  host().device.OpenUrl(Link("forumUrl", "https://ilyra.example/forum"));
}

// In a mail link a plus is a plus and not a space, so one that the encoder wrote for a space
// becomes %20: "a+b" turns into "a%20b".
std::string SettingsUI::MyEscapeURL(std::string_view text) { return ReplaceAll(PercentEncode(text), "+", "%20"); }

void SettingsUI::OnClickItem_Email() {
  const DeviceFacts& device = host().device.facts();
  // Filled with the player's ID, the device model and the system, in that order, as the translated
  // text numbers them.
  const std::string body = Format(L("UI_SETTING_MAIL_BODY", true), IlyraPlayerData::instance().PlayerID, device.model,
                                  device.operatingSystem);
  // Subject and body are escaped separately, since an ampersand inside either would otherwise end
  // it early.
  host().device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Link("supportMail", "support@ilyra.example"),
                                    MyEscapeURL(L("UI_SETTING_MAIL_SUBJECT")), MyEscapeURL(body)));
}

void SettingsUI::OnClickItem_9() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  OpenInfoDialog({.title = L(SETTINGSUI_DELETE_DATA),
                  .desc = L(SETTINGSUI_DELETE_DATA_CONFIRM),
                  .onYes = {this,
                            [] {
                              // Nothing of the player is left behind, not even in the keyring.
                              IlyraLoginManager::instance().Logout();
                              host().signIn.SignOut();
                              // The order matters: reset, then save, so that what gets stored is
                              // the emptied record, and quit last.
                              IlyraPlayerData::ResetStorage();
                              IlyraPlayerData::SaveToStorage(false);
                              Application::Quit();
                            }},
                  .onNo = {this, [] { Log::Info("delete data: cancel"); }}});
}

void SettingsUI::OnClickItem_Ads() {
  // Stands before the cool-down test, so that a player below the level gets the reason and not
  // silence.
  if (CurrentLevel() < kVioletItemLevel) {
    OpenInfoDialog({.title = L("UI_SETTING_ADS_LV_MSG2")});
    return;
  }
  // Two guards against a double payment. The flag covers the time from the tap until the overlay
  // has opened, when no time is stamped yet; the time span covers everything after, including the
  // moment before the row is redrawn.
  if (isPayingViolet || AdsManager::instance().GetTimeSpan("violet") > 0) return;
  isPayingViolet = true;
  StartRoutine(PayVioletReward());
}

// The time is stamped, and so the cool-down begins, in the same step that pays.
Routine SettingsUI::PayVioletReward() {
  co_await interConectUI.Open();
  // Must come before OnRewardFinish, whose save and upload then hold the new time.
  IlyraPlayerData::instance().LastAdsRewardTime = host().clock.UtcNow();
  OnRewardFinish(true, kVioletItemReward, true);
  imageTip->SetActive(false);
  SendEvent(EventID::TipAds, TipLocation::BTN_SETTING, TipType::red, false);
  // Shows the cool-down at once instead of at the next refresh.
  ShowVioletRow();
  // Released only now that the stamp has taken over as the guard.
  isPayingViolet = false;
}

void SettingsUI::OnClickItem_AdsBP() {
  // Another video is playing; its own screen will hear of its end.
  if (AdsManager::instance().isAdShown()) return;
  // A video at full BP would pay nothing and still spend the day's video.
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  // The row can be tapped whenever its cool-down is over, so a full bar has to be caught here.
  if (player.BP >= player.BP_MAX) return OpenInfoDialog({.title = L("UI_SETTING_RECOVER_BP_MAX")});
  StartRoutine(WatchBPAd());
}

Routine SettingsUI::WatchBPAd() {
  // Opened before the request, because the answer closes it in OnRewardBPFinish.
  co_await interConectUI.Open();
  AdsManager& ads = AdsManager::instance();
  // The service holds the answer rather than the screen, which may be gone by the time the video ends.
  ads.ShowAd({&ads, [screen = Ref<SettingsUI>(this)](
                        bool isSuccess) { OnRewardBPFinish(screen.get(), isSuccess, kBPAdReward, true); }},
             "bp", AdUnitIdSet::Front_DomainOfTrials_RecoverBP_Rewarded, kBPAdScreenName);
  imageTipBP->SetActive(false);
  // A request that was refused never answers.
  if (!ads.isAdShown()) interConectUI.Close();
}

void SettingsUI::OnRewardBPFinish(SettingsUI* screen, bool isSuccess, int bp, bool needCloudSave) {
  Log::Info("OnRewardBPFinish: isSuccess={}", isSuccess);
  // Pays whether or not the screen still exists, which is why this takes the screen as a pointer
  // that may be null. The member pointer names the time field that belongs to this video.
  if (isSuccess) PayBPForAd(&PlayerRecord::LastAdsRewardBPTime, bp, needCloudSave);
  if (screen) screen->interConectUI.Close();
}

void SettingsUI::OnClickItem_compensation_reward() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Tested before the level, so whoever has had it is told so at any level.
  if (player.CompensationReward_20181122) return OpenInfoDialog({.title = L("COMPENSATION_LV_GOT")});
  if (CurrentLevel() < kCompensationLevel) return OpenInfoDialog({.title = L("COMPENSATION_LV_LIMIT")});
  // Flag and payment are both set before the one save below. This reward doesn't use
  // OnRewardFinish, so it is neither uploaded from here nor logged as an ad reward.
  player.CompensationReward_20181122 = true;
  player.AddViolet(kCompensationReward);
  IlyraPlayerData::SaveToStorage(false);
  textCompensationGet->SetActive(true);
  textCompensationNotGet->object().SetActive(false);
  ShowReward(kCompensationReward);
  LogMenu(ClickMenuEvent::Menu_InternationalRelease_Click);
}

void SettingsUI::onClickItem_recover_bp() {
  const IlyraPlayerData& player = IlyraPlayerData::instance();
  if (player.BP >= player.BP_MAX) return OpenInfoDialog({.title = L("UI_SETTING_RECOVER_BP_MAX")});
  // At least 1, as a full bar has returned above.
  const int needBp = player.BP_MAX - player.BP;
  const float price = IlyraDefineAsset::instance().bpRecovberCost.y;
  // With 40 of 100 BP and a price of 1.5 each, 60 are missing and cost 90 Violet. The amount is
  // fixed here and handed to RecoverBP, so the player pays what was worked out when the dialog
  // opened.
  const auto cost = static_cast<int64_t>(static_cast<float>(needBp) * price);
  // Opens the Violet counter beside the dialog. No and dismissal close it through closeCounter,
  // and a purchase closes it in RecoverBP.
  SendEvent(EventID::UpdateVioletAmountWindow, true);
  LogMenu(ClickMenuEvent::Menu_RecoverBP_Click);
  const auto closeCounter = [] { SendEvent(EventID::UpdateVioletAmountWindow, false); };
  OpenCostDialog({.desc = Format(L("UI_SETTING_RECOVER_BP_DESC", true), fmt::format("{}", price * needBp), needBp),
                  .onYes = {this, [this, needBp, cost] { RecoverBP(needBp, cost); }},
                  .onNo = {this, closeCounter},
                  .onDismissed = {this, closeCounter},
                  .canSayYes = player.Violet >= cost});
}

// Not saved here: the next save point keeps it.
void SettingsUI::RecoverBP(int /*needBp*/, int64_t cost) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // Checked again, since the dialog's own check dates from when it was opened.
  if (player.Violet < cost) return;
  player.AddViolet(-cost);
  player.BpRecoverTime = IlyraPlayerData::GetUnixTimeNow();
  // Filled to the maximum rather than raised by the amount bought, so BP that came in while the
  // dialog was open can't push it over the limit.
  player.BP = player.BP_MAX;
  SendEvent(EventID::UpdateVioletAmountWindow, false);
  // Lets the home screen redraw its BP.
  SendEvent(EventID::HomeTopUpdateBp);
  OpenInfoDialog({.title = L("UI_SETTING_RECOVER_BP_DONE")});
}

void SettingsUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Base::OnClickCloseBtn();
}

void SettingsUI::EnableBlocker(bool enable) {
  // The picture may carry a button of its own; it is switched off while the picture blocks, so
  // that a tap on the blocker does nothing.
  if (Button* button = imageBg->GetComponent<Button>()) button->interactable = !enable;
  if (enable) {
    imageBg->SetAsLastSibling();
  } else {
    imageBg->SetAsFirstSibling();
  }
}

}  // namespace ilyra
