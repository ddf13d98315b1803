#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/host/cloud.h"
#include "engine/host/sign_in.h"
#include "engine/routine/routine.h"
#include "game/services/cloud/cloud_save.h"

namespace ilyra {

// Signs the player in: first with the account's provider, then, with its id token, to the cloud. One attempt runs at a
// time, and a new one takes the place of the last.
class CloudSession : public Tracked {
 public:
  ILYRA_NESTED_ENUM(ReturnCode, Success, User_Cancel, Timeout, Facebook_Error, Google_Error, Cloud_Error);
  using OnResult = Callback<bool, const std::string&, ReturnCode>;

  static constexpr std::string_view KEY_AUTO_LOGIN = "ilyra_enable_auto_login";
  // The entry of the configuration that holds it.
  static constexpr std::string_view WEB_CLIENT_ID = "signInClientId";

  // A successful sign-in binds `save` to the user.
  explicit CloudSession(CloudSave& save) : save(save) {}

  bool IsLogined() const { return isLogined; }
  void LoginCloudWithGoogle(OnResult callback);
  void CheckGoogleIsLogin();
  void Logout();
  // Stops listening to the authentication service.
  void ReleaseAuth();

 private:
  using ProviderSignIn = void (SignInProvider::*)(OnOutcome<std::string>);

  void BeginAttempt(ProviderSignIn signIn, OnResult callback);
  void InitGoogleSignIn();
  void OnGoogleAuthenticationFinished(const Outcome<std::string>& account);
  Routine InitCloudAndLogin();
  void InitializeCloudAuth();
  void OnCloudAuthStateChanged();
  void OnCredentialSignIn(const Outcome<CloudUser>& signIn);
  void InitializeCloudDatabase();
  void OnLoginResult(ReturnCode code, const std::string& message);
  Routine StartWaitTimeout_1();

  CloudSave& save;
  bool isLogined = false;
  bool isGoogleIsInitialized = false;
  std::string currentGoogleToken;
  CloudAuth* auth = nullptr;
  std::optional<CloudUser> user;
  std::optional<LogListener> crashLogHook;

  // Owns the callbacks and the routine of the running attempt, which thus end when it is replaced.
  std::unique_ptr<Tracked> attempt;
  OnResult onLoginResultCallback;
  RoutineHandle watchdog;
};

}  // namespace ilyra
