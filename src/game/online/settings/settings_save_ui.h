#pragma once

#include "engine/render/text.h"
#include "game/data/record/player_record.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/dialogs/connecting_overlay.h"

namespace ilyra {

// Saves the record to the cloud, or puts the cloud's copy in its place and quits. Wants the player signed in.
class SettingsSaveUI : public IlyraUIBase {
  ILYRA_COMPONENT(SettingsSaveUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_settings_save";

  // Shows when the record was last saved to the cloud from this device.
  void Setup();
  void OnClickBtnSave();
  void OnClickBtnLoad();
  void EnableBlocker(bool enable);

 private:
  void Start() override;
  void AskForLogin();
  Routine Login();
  void OnLoginResult(bool isSuccess, const std::string& message, IlyraLoginManager::ReturnCode code);
  Routine Save();
  void OnSaveResult(bool isSuccess, const std::string& message);
  Routine Load();
  void OnLoadResult(bool isSuccess, const std::string& text);
  Routine Restore(std::string cloudText);
  bool HasNetwork() const;

  Ref<Object> imageBg;
  Ref<Object> textNetworkConnecting;
  Ref<Text> textLastSaveTime;
  ConnectingOverlay interConectUI;
};

// The message after a failed sign-in, with the code's number.
std::string LoginFailedTitle(IlyraLoginManager::ReturnCode code);

}  // namespace ilyra
