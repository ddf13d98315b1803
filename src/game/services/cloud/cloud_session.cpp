/*
 * Carries a sign-in from the account provider to the cloud. `BeginAttempt` asks the provider for
 * an id token; `InitCloudAndLogin` then checks the cloud dependencies, attaches to the
 * authentication service and signs in with that token. `OnCredentialSignIn` binds the save to the
 * user, and the steps report through `OnLoginResult`, which stops the timer and uses up the
 * callback. The user comes from the service's state hook, so that hook must be attached before the
 * credential is sent.
 */
#include "game/services/cloud/cloud_session.h"

#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/services/cloud/cloud_requests.h"
#include "game/services/cloud/user_profile.h"

namespace ilyra {
namespace {

constexpr float kSignInTimeoutSeconds = 30;

// The engine logs "Exception in <where>: <condition>"; the place is all the trace there is.
void ReportException(LogKind kind, std::string_view message) {
  constexpr std::string_view kPrefix = "Exception ";
  const size_t colon = message.find(": ");
  if (kind != LogKind::Error || !message.starts_with(kPrefix) || colon == std::string_view::npos) return;
  // "Exception in Load: bad index" gives the trace "in Load" and the report "bad index", a line
  // break, "in Load". The prefix holds no colon, so the colon lies beyond it and the length can't
  // wrap below zero.
  const std::string_view trace = message.substr(kPrefix.size(), colon - kPrefix.size());
  host().analytics.LogCrash(fmt::format("{}\n{}", message.substr(colon + 2), trace));
}

}  // namespace

void CloudSession::LoginCloudWithGoogle(OnResult callback) {
  watchdog.Kill();
  watchdog = StartRoutine(StartWaitTimeout_1());
  BeginAttempt(&SignInProvider::SignIn, std::move(callback));
}

void CloudSession::CheckGoogleIsLogin() {
  // The key is stored by a successful sign-in and deleted by `Logout`, so the silent attempt is
  // made only for a player who has stayed signed in.
  if (!host().settings.HasKey(KEY_AUTO_LOGIN)) return;
  Log::Info("CheckGoogleIsLogin");
  // A silent attempt has no timer, and one left from an interactive attempt would otherwise report
  // its timeout during this one. With no callback, the result is only logged.
  watchdog.Kill();
  BeginAttempt(&SignInProvider::SignInSilently, nullptr);
}

void CloudSession::Logout() {
  // Lowering the flag first makes a second call do nothing.
  if (!std::exchange(isLogined, false)) return;
  if (auth) auth->SignOut();
  host().signIn.SignOut();
  host().settings.DeleteKey(KEY_AUTO_LOGIN);
}

void CloudSession::ReleaseAuth() {
  // `auth` is emptied as the hook is removed, so repeated calls are harmless.
  if (auth) std::exchange(auth, nullptr)->RemoveStateHook({this, &CloudSession::OnCloudAuthStateChanged});
}

void CloudSession::BeginAttempt(ProviderSignIn signIn, OnResult callback) {
  isLogined = false;
  currentGoogleToken.clear();
  const OnResult replaced = std::exchange(onLoginResultCallback, std::move(callback));
  InitGoogleSignIn();
  // The new owner must exist before the provider is asked, as the provider's callback is tied to
  // it. Assigning it destroys the last owner, so a late answer to the old attempt can't enter this
  // one.
  attempt = std::make_unique<Tracked>();
  (host().signIn.*signIn)({&*attempt, std::bind_front(&CloudSession::OnGoogleAuthenticationFinished, this)});
  // Told last, so that a receiver which starts yet another sign-in replaces a complete attempt and
  // not a half-made one.
  replaced(false, "Replaced by another sign-in", ReturnCode::User_Cancel);
}

void CloudSession::InitGoogleSignIn() {
  // The provider is configured once, at the first attempt.
  if (!std::exchange(isGoogleIsInitialized, true)) host().signIn.Configure(host().device.GetConfig(WEB_CLIENT_ID));
}

void CloudSession::OnGoogleAuthenticationFinished(const Outcome<std::string>& account) {
  const std::string prefix = "OnGoogleAuthenticationFinished: ";
  if (account.IsCanceled()) return OnLoginResult(ReturnCode::User_Cancel, prefix + "Canceled");
  if (!account.IsSuccess()) {
    const std::string cause = account.status.empty() ? "Exception=" : account.status + " ";
    return OnLoginResult(ReturnCode::Google_Error, prefix + cause + account.error);
  }
  currentGoogleToken = account.value;
  // Run under the attempt, so a newer sign-in also ends this routine while it waits.
  StartRoutine(*attempt, InitCloudAndLogin());
}

Routine CloudSession::InitCloudAndLogin() {
  const Outcome<DependencyStatus> dependencies = co_await CheckAndFixDependencies();
  if (!dependencies.IsSuccess()) co_return OnLoginResult(ReturnCode::Cloud_Error, dependencies.error);
  // A repair can succeed and still leave another status, so the value is checked apart from the
  // outcome.
  if (dependencies.value != DependencyStatus::Available) {
    co_return OnLoginResult(ReturnCode::Cloud_Error, "The cloud services are " + EnumName(dependencies.value));
  }
  // Installed at the first sign-in that gets this far and kept through later ones, so an error is
  // not reported twice.
  if (!crashLogHook) crashLogHook.emplace(ReportException);
  // Sets `auth`, which the next statement uses.
  InitializeCloudAuth();
  auth->SignIn(Credential::Google(currentGoogleToken),
               {&*attempt, std::bind_front(&CloudSession::OnCredentialSignIn, this)});
}

void CloudSession::InitializeCloudAuth() {
  if (auth) Log::Warning("InitializeCloudAuth: the last sign-in's handle is released");
  ReleaseAuth();
  auth = &host().cloudAuth;
  auth->AddStateHook({this, &CloudSession::OnCloudAuthStateChanged});
  // Called by hand to take over a user who is already signed in, without waiting for a change.
  OnCloudAuthStateChanged();
}

void CloudSession::OnCloudAuthStateChanged() {
  const std::optional<CloudUser>& current = auth->CurrentUser();
  // The call by hand and the hook may bring the same state twice. The next line also depends on
  // this check: it reads the previous user, so two absent users must count as the same.
  if (IsSameUser(current, user)) return Log::Warning("OnCloudAuthStateChanged: the state repeated");
  if (!current) Log::Info("Signed out {}", user->userId);
  user = current;
  if (!user) return;
  IlyraPlayerData::instance().PlayerID = user->userId;
  for (const std::string& line : DescribeUser(*user)) Log::Info("{}", line);
}

// The outcome's own user is not read. Success depends on `OnCloudAuthStateChanged` having filled
// `user` by now.
void CloudSession::OnCredentialSignIn(const Outcome<CloudUser>& signIn) {
  if (signIn.IsCanceled()) return OnLoginResult(ReturnCode::User_Cancel, "The credential sign-in was canceled");
  if (!signIn.IsSuccess()) {
    return OnLoginResult(ReturnCode::Cloud_Error, "The credential sign-in failed: " + signIn.error);
  }
  // The user's record is the node named by the id, which an empty id can't name.
  if (!user || user->userId.empty()) return OnLoginResult(ReturnCode::Cloud_Error, "The cloud named no user");
  InitializeCloudDatabase();
  // Stored before the result is told, so that a receiver that signs out at once leaves no key behind.
  host().settings.SetInt(KEY_AUTO_LOGIN, 1);
  OnLoginResult(ReturnCode::Success, "Google signed in successfully: UserId=" + user->userId);
}

void CloudSession::InitializeCloudDatabase() {
  Log::Info("InitializeCloudDatabase: UserId={}", user->userId);
  save.Bind(user->userId);
  // Raised after `Bind`, so whoever sees `IsLogined` give true finds the save already bound.
  isLogined = true;
}

void CloudSession::OnLoginResult(ReturnCode code, const std::string& message) {
  const bool isSuccess = code == ReturnCode::Success;
  watchdog.Kill();
  Log::Write(isSuccess ? LogKind::Info : LogKind::Error, message);
  // Reached after a silent sign-in, and when an attempt finishes after its timeout has used up the
  // callback. The sign-in itself still counts.
  if (!onLoginResultCallback) return Log::Warning("OnLoginResult: 沒有註冊onLoginResultCallback");
  // Emptied before the call, so a receiver may start a new sign-in whose callback then stays in
  // place.
  std::exchange(onLoginResultCallback, nullptr)(isSuccess, message, code);
}

// The attempt goes on: a player who takes longer in the browser is signed in all the same.
Routine CloudSession::StartWaitTimeout_1() {
  co_await RealSeconds(kSignInTimeoutSeconds);
  OnLoginResult(ReturnCode::Timeout, "Timeout");
}

}  // namespace ilyra
