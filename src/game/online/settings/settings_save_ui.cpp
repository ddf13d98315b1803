/*
 * Lets a signed-in player save the record to the cloud or load it from there. Each transfer runs
 * the same way: a confirmation, a network check, a routine that opens the connecting overlay and
 * sends the request, and a result method that closes the overlay. Loading goes one step further,
 * through Restore, and keeps the overlay up until that has failed or the game quits.
 */
#include "game/online/settings/settings_save_ui.h"

#include "engine/host/host.h"
#include "engine/render/markup.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/online/date_text.h"
#include "game/online/settings/cloud_restore.h"
#include "game/services/cloud/cloud_save.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {

ILYRA_DECLARE(SettingsSaveUI) {
  FIELD(imageBg);
  FIELD(textNetworkConnecting);
  FIELD(textLastSaveTime);
  HANDLER(OnClickBtnSave);
  HANDLER(OnClickBtnLoad);
}

// Both texts get the code's number; a sign-in that the player broke off has wording of its own.
// The settings screen uses this too.
std::string LoginFailedTitle(IlyraLoginManager::ReturnCode code) {
  const int number = static_cast<int>(code);
  return code == IlyraLoginManager::ReturnCode::User_Cancel ? Format(L("SETTINGSUI_USER_CANCEL"), number)
                                                            : LFormat("SETTINGSUI_LOGIN_FAILDED", number);
}

void SettingsSaveUI::Start() {
  Setup();
  if (!IlyraLoginManager::instance().IsLogined()) AskForLogin();
}

void SettingsSaveUI::Setup() {
  // Zero stands for no save so far.
  const Ticks lastSave = IlyraLoginManager::GetLastSaveTime();
  textLastSaveTime->text =
      lastSave != 0 ? L("SETTINGSUI_LAST_SAVE", true) + LocalDateTimeText(lastSave) : L("SETTINGSUI_NO_SAVE");
}

void SettingsSaveUI::AskForLogin() {
  OpenInfoDialog({.title = L("SETTINGSUI_NEED_LOGIN", true),
                  .onYes = {this, [this] { StartRoutine(Login()); }},
                  .onNo = {this, [this] { Base::OnClickCloseBtn(); }}});
}

Routine SettingsSaveUI::Login() {
  // Opened before the request, because OnLoginResult closes it.
  co_await interConectUI.Open();
  IlyraLoginManager::instance().LoginCloudWithGoogle({this, &SettingsSaveUI::OnLoginResult});
}

void SettingsSaveUI::OnLoginResult(bool isSuccess, const std::string& message, IlyraLoginManager::ReturnCode code) {
  interConectUI.Close();
  if (isSuccess) return;
  Log::Error("{}", message);
  OpenInfoDialog({.title = LoginFailedTitle(code)});
  // A failed sign-in closes the whole screen, since both of its buttons need one.
  Base::OnClickCloseBtn();
}

// Opens the message itself, so callers just stop on false.
bool SettingsSaveUI::HasNetwork() const {
  if (host().device.GetReachability() != Reachability::None) return true;
  OpenInfoDialog({.title = L("SETTINGSUI_NO_NETWORK")});
  return false;
}

void SettingsSaveUI::OnClickBtnSave() {
  if (!IlyraLoginManager::instance().IsLogined()) return AskForLogin();
  OpenInfoDialog({.title = L("SETTINGSUI_SAVE_CONFIRM_TITLE"),
                  .desc = L("SETTINGSUI_SAVE_CONFIRM"),
                  .onYes = {this,
                            [this] {
                              // Asked after the confirmation, since the connection may have
                              // changed while the dialog was open.
                              if (HasNetwork()) StartRoutine(Save());
                            }},
                  .onNo = {this, [] { Log::Info("OnClickBtnSave: cancel"); }}});
}

Routine SettingsSaveUI::Save() {
  co_await interConectUI.Open();
  std::optional<std::string> record = IlyraPlayerData::SaveToStorage(false);
  IlyraLoginManager::instance().SaveData(record.value_or(""), {this, &SettingsSaveUI::OnSaveResult});
}

void SettingsSaveUI::OnSaveResult(bool isSuccess, const std::string& message) {
  if (isSuccess) {
    OpenInfoDialog({.title = L("SETTINGSUI_SAVE_SUCCESS")});
  } else {
    OpenInfoDialog({.title = "OnSaveResult",
                    .desc = Format("isSuccess={0}\nmsg={1}", "False", EscapeMarkup(message)) + "\n\n" +
                            L(UploadFailureTextId(message), true)});
  }
  interConectUI.Close();
  // Refreshes the line with the time of the last save.
  if (isSuccess) Setup();
}

void SettingsSaveUI::OnClickBtnLoad() {
  if (!IlyraLoginManager::instance().IsLogined()) return AskForLogin();
  OpenInfoDialog({.title = L("SETTINGSUI_LOAD_CONFIRM_TITLE"),
                  .desc = L("SETTINGSUI_LOAD_CONFIRM", true),
                  .onYes = {this,
                            [this] {
                              if (HasNetwork()) StartRoutine(Load());
                            }},
                  .onNo = {this, [] { Log::Info("OnClickBtnLoad: cancel"); }}});
}

Routine SettingsSaveUI::Load() {
  co_await interConectUI.Open();
  IlyraLoginManager::instance().LoadData({this, &SettingsSaveUI::OnLoadResult});
}

void SettingsSaveUI::OnLoadResult(bool isSuccess, const std::string& text) {
  if (!isSuccess) {
    // A failure with an empty text means that the cloud holds no save, which is no error and isn't
    // logged.
    if (!text.empty()) Log::Error("OnLoadResult: {}", text);
    OpenInfoDialog({.title = L(text.empty() ? "SETTINGSUI_LOAD_NOSAVE" : "SETTINGSUI_LOAD_FAILED")});
    return interConectUI.Close();
  }
  // Used only as a check, and it has already told the player why it refused. The record it returns
  // is dropped, as the restore works on the cloud's own text.
  if (!RestorableCloudRecord(text)) return interConectUI.Close();
  StartRoutine(Restore(text));
}

// Comes back only when the restore failed; a restore that worked has quit the game.
Routine SettingsSaveUI::Restore(std::string cloudText) {
  if (co_await RestoreFromCloud(std::move(cloudText))) co_return;
  OpenInfoDialog({.title = L("SETTINGSUI_LOAD_FAILED")});
  interConectUI.Close();
}

void SettingsSaveUI::EnableBlocker(bool enable) {
  // One picture is both background and blocker: last among its siblings it lies over the rest,
  // first it lies behind them.
  if (enable) {
    imageBg->SetAsLastSibling();
  } else {
    imageBg->SetAsFirstSibling();
  }
  textNetworkConnecting->SetActive(enable);
}

}  // namespace ilyra
