/*
 * Draws a panel of fields and buttons, and runs each pressed button as a routine that awaits a
 * request to the cloud's authentication. Start begins the dependency check; once that passes,
 * InitializeAuth sets `auth` and hooks AuthStateChanged, which keeps `user` in step with the
 * signed-in account. The routines read the text fields, and most report through DebugLog, whose
 * text the panel shows. `UIEnabled` is the shared switch by which the longer requests hide the
 * controls until they are answered.
 */
#include "game/services/developer/ui_handler.h"

#include "engine/core/log.h"
#include "engine/host/debug_gui.h"
#include "engine/host/host.h"
#include "engine/scene/application.h"
#include "engine/scene/declare.h"
#include "engine/ui/input.h"
#include "game/services/cloud/cloud_requests.h"
#include "game/services/cloud/user_profile.h"

namespace ilyra {
namespace {

constexpr float kLabelWidth = 0.2f * kCanvasSize.x;
constexpr float kFieldSpacing = 20;

// DrawControls draws the buttons in this order and starts the paired method on a press. A method
// listed here must take no arguments and return a Routine, so anything it needs comes from the
// panel's fields.
const std::pair<std::string_view, Routine (UIHandler::*)()> kButtons[] = {
    {"Create User", &UIHandler::CreateUser},
    {"Sign In Anonymously", &UIHandler::SignInAnonymously},
    {"Sign In With Email", &UIHandler::SignInWithEmail},
    // The service has one way in for a password, which is a credential like any other.
    {"Sign In With Credentials", &UIHandler::SignInWithEmail},
    {"Reload User", &UIHandler::ReloadUser},
    {"Get User Token", &UIHandler::GetUserToken},
    {"Sign Out", &UIHandler::SignOut},
    {"Delete User", &UIHandler::DeleteUser},
    {"Show Providers", &UIHandler::ShowProviders},
    {"Password Reset Email", &UIHandler::SendPasswordResetEmail},
    {"FB Login", &UIHandler::FBLogin}};

// The corners are fractions of the canvas: {0.5, 0} to {1, 1} is the half with x from the middle
// to the far edge.
Rect PartOfCanvas(Vec2 min, Vec2 max) { return {kCanvasRect.At(min), kCanvasRect.At(max)}; }

void DrawField(DebugGui& gui, std::string_view label, std::string& text, bool isPassword = false) {
  gui.LeadingLabel(label, kLabelWidth);
  gui.TextField("", text, isPassword);
  gui.Space(kFieldSpacing);
}

}  // namespace

ILYRA_DECLARE(UIHandler) { FIELD(panelSkin); }

void UIHandler::Start() {
  host().device.SetTextInput(kCanvasRect);
  StartRoutine(InitializeAuth());
}

void UIHandler::Update() {
  if (Input::WasBackPressed()) Application::Quit();
}

void UIHandler::OnDestroy() {
  host().device.SetTextInput(std::nullopt);
  // `auth` is still null if the panel goes away before InitializeAuth has got that far, and then
  // there is no hook to remove. The hook removed has to name the same object and method as the one
  // added.
  if (auth) std::exchange(auth, nullptr)->RemoveStateHook({this, &UIHandler::AuthStateChanged});
}

Routine UIHandler::InitializeAuth() {
  const Outcome<DependencyStatus> dependencies = co_await CheckAndFixDependencies();
  // A failed check leaves the initial UnavailableOther in place, so it ends in the error below
  // like any other missing dependency.
  if (dependencies.IsSuccess()) dependencyStatus = dependencies.value;
  if (dependencyStatus != DependencyStatus::Available) {
    co_return Log::Error("Could not resolve all cloud dependencies: {}", EnumName(dependencyStatus));
  }
  DebugLog("Setting up authentication");
  // There is no co_await between the status becoming Available and this line. OnDebugGui draws the
  // buttons only with that status, so no button can start a routine while `auth` is still null.
  auth = &host().cloudAuth;
  auth->AddStateHook({this, &UIHandler::AuthStateChanged});
  // Called once by hand to take up a user who is already signed in. Should the hook report the
  // same user as well, the comparison of ids ends that second call at once.
  AuthStateChanged();
}

void UIHandler::AuthStateChanged() {
  // Only a change of id goes further, so after a reload or a new display name `user` keeps its
  // older copy of the profile.
  if (IsSameUser(auth->CurrentUser(), user)) return;
  // `user` is present here: the two differ and the current one is absent. A direct change from one
  // account to another logs only the new sign-in.
  if (!auth->CurrentUser()) DebugLog("Signed out " + user->userId);
  user = auth->CurrentUser();
  if (!user) return;
  DebugLog("Signed in " + user->userId);
  // This replaces whatever was typed in the field, which is why CreateUser keeps a copy
  // beforehand.
  displayName = user->displayName;
  for (const std::string& line : DescribeUser(*user)) DebugLog(line);
}

void UIHandler::DebugLog(std::string_view line) {
  Log::Info("{}", line);
  // The newline is appended before the trimming below, which drops whole lines from the front
  // until the decoded text fits. It ensures that `find` succeeds; otherwise npos + 1 would be 0,
  // nothing would be erased and the loop would not end. A single line over the limit is itself
  // dropped, leaving the log empty.
  logText.append(line).append("\n");
  while (DecodeUtf8(logText).size() > kMaxLogSize) logText.erase(0, logText.find('\n') + 1);
  hasLogGrown = true;
}

// Returns true for a success only, so callers can go on or stop on the result. A cancellation logs
// one line, an error two: the operation and then the error's text.
template <class T>
bool UIHandler::LogTaskCompletion(const Outcome<T>& outcome, std::string_view operation) {
  if (outcome.IsSuccess()) {
    DebugLog(fmt::format("{} completed", operation));
  } else if (outcome.IsCanceled()) {
    DebugLog(fmt::format("{} canceled.", operation));
  } else {
    DebugLog(fmt::format("{} encounted an error.", operation));
    DebugLog(outcome.error);
  }
  return outcome.IsSuccess();
}

// Reads the current user from `auth` and not from `user`, since the latter is not refreshed while
// the id stays the same.
void UIHandler::LogProfile() {
  if (!auth->CurrentUser()) return;
  for (const std::string& line : DescribeProfile(*auth->CurrentUser(), 1)) DebugLog(line);
}

Routine UIHandler::CreateUser() {
  DebugLog(fmt::format("Attempting to create user {}...", email));
  // Signing the new user in clears the field.
  const std::string typedName = displayName;
  UIEnabled = false;
  const auto created = co_await Request<CloudUser>([&](auto done) { auth->CreateUser(email, password, done); });
  if (LogTaskCompletion(created, "User Creation")) {
    DebugLog(fmt::format("User Info: {}  {}", created.value.email, created.value.providerId));
    // Awaited before the controls come back, so they stay hidden for both requests. If the
    // creation failed, no profile is updated.
    co_await UpdateUserProfile(typedName);
  }
  UIEnabled = true;
}

Routine UIHandler::UpdateUserProfile(std::string newDisplayName) {
  // `user` is set by AuthStateChanged, so after a creation this relies on the state hook having
  // run already.
  if (!user) co_return DebugLog("Not signed in, unable to update user profile");
  // Puts the typed name back into the field after the sign-in has overwritten it.
  displayName = newDisplayName;
  DebugLog("Updating user profile");
  const Outcome<> update = co_await Request<>([&](auto done) { auth->UpdateDisplayName(newDisplayName, done); });
  if (LogTaskCompletion(update, "User profile")) LogProfile();
}

// The arguments are taken by value so that they live in the coroutine while the request is
// pending.
Task<bool> UIHandler::SignIn(Credential credential, std::string operation) {
  UIEnabled = false;
  const auto signIn = co_await Request<CloudUser>([&](auto done) { auth->SignIn(credential, done); });
  UIEnabled = true;
  co_return LogTaskCompletion(signIn, operation);
}

Routine UIHandler::SignInAnonymously() {
  DebugLog("Attempting to sign anonymously...");
  co_await SignIn(Credential::Anonymous(), "Sign-in");
}

Routine UIHandler::SignInWithEmail() {
  DebugLog(fmt::format("Attempting to sign in as {}...", email));
  co_await SignIn(Credential::Email(email, password), "Sign-in");
}

Routine UIHandler::ReloadUser() {
  if (!user) co_return DebugLog("Not signed in, unable to reload user.");
  DebugLog("Reload User Data");
  const Outcome<> reload = co_await Request<>([&](auto done) { auth->ReloadUser(done); });
  if (LogTaskCompletion(reload, "Reload")) LogProfile();
}

// Gives nothing both when no user is signed in and when the request fails or is canceled; the log
// tells which.
Task<std::optional<std::string>> UIHandler::FetchToken() {
  if (!user) {
    DebugLog("Not signed in, unable to get token.");
    co_return std::nullopt;
  }
  DebugLog("Fetching user token");
  const auto token = co_await Request<std::string>([&](auto done) { auth->FetchToken(done); });
  co_return LogTaskCompletion(token, "User token fetch") ? std::optional(token.value) : std::nullopt;
}

Routine UIHandler::GetUserToken() { co_await FetchToken(); }

Routine UIHandler::SignOut() {
  DebugLog("Signing out.");
  co_return auth->SignOut();
}

Routine UIHandler::DeleteUser() {
  DebugLog(fmt::format("Attempting to delete user {}...", email));
  // The account deleted is the one the email and password fields sign in to, whoever was signed in
  // before. If that sign-in fails, nothing is deleted.
  if (!co_await SignIn(Credential::Email(email, password), "Sign-in to delete user")) co_return;
  DebugLog("Signed in - deleting user.");
  // SignIn has shown the controls again by now, so they are hidden a second time for the deletion.
  UIEnabled = false;
  LogTaskCompletion(co_await Request<>([&](auto done) { auth->DeleteUser(done); }), "Delete user");
  UIEnabled = true;
}

Routine UIHandler::ShowProviders() {
  // The controls stay in use during this request, so the email field may change; the copy keeps
  // the logged address the one that was asked about.
  const std::string address = email;
  const auto providers =
      co_await Request<std::vector<std::string>>([&](auto done) { auth->FetchProviders(address, done); });
  if (!LogTaskCompletion(providers, "Fetch Providers")) co_return;
  DebugLog(fmt::format("Email Providers for '{}':", address));
  for (const std::string& provider : providers.value) DebugLog(provider);
}

Routine UIHandler::SendPasswordResetEmail() {
  // Copied for the same reason as in ShowProviders.
  const std::string address = email;
  const Outcome<> reset = co_await Request<>([&](auto done) { auth->SendPasswordResetEmail(address, done); });
  if (LogTaskCompletion(reset, "Send Password Reset Email")) DebugLog("Password reset email sent to " + address);
}

Routine UIHandler::FBLogin() {
  const std::optional<std::string> token = co_await FetchToken();
  if (!token) co_return;
  const auto signIn = co_await Request<CloudUser>([&](auto done) { auth->SignIn(Credential::Social(*token), done); });
  if (signIn.IsCanceled()) co_return Log::Error("FBLogin was canceled.");
  if (!signIn.IsSuccess()) co_return Log::Error("FBLogin encountered an error: {}", signIn.error);
  DebugLog(fmt::format("FBLogin signed in successfully: {} ({})", signIn.value.displayName, signIn.value.userId));
}

void UIHandler::OnDebugGui() {
  DebugGui& gui = Application::Gui();
  gui.SetBackground(panelSkin);
  if (dependencyStatus != DependencyStatus::Available) {
    gui.BeginArea("dependencies", kCanvasRect);
    gui.Label("One or more cloud dependencies are missing.");
    gui.Label("Current dependency status: " + EnumName(dependencyStatus));
    return gui.EndArea();
  }

  const bool isPortrait = host().device.GetOrientation() == ScreenOrientation::Portrait;
  // The log takes one half of the canvas and the controls the other: split along y in portrait,
  // along x otherwise.
  gui.BeginArea("log", isPortrait ? PartOfCanvas({0, 0}, {1, 0.5f}) : PartOfCanvas({0.5f, 0}, {1, 1}));
  gui.Label(logText);
  // Scrolls once after the log has grown. Without the reset, each later draw would scroll again
  // and pull a reader away from older lines.
  if (std::exchange(hasLogGrown, false)) gui.ScrollToHere();
  gui.EndArea();

  // Comes after the log area, so progress can still be read while a request hides the controls.
  if (!UIEnabled) return;
  gui.BeginArea("controls", isPortrait ? PartOfCanvas({0, 0.5f}, {1, 1}) : PartOfCanvas({0, 0}, {0.5f, 1}));
  DrawControls(gui);
  gui.EndArea();
}

void UIHandler::DrawControls(DebugGui& gui) {
  DrawField(gui, "Email:", email);
  DrawField(gui, "Password:", password, /*isPassword=*/true);
  DrawField(gui, "Display Name:", displayName);
  for (const auto& [label, action] : kButtons) {
    // The pointer is to a member, so it is called on this panel; StartRoutine then takes the
    // Routine it returns.
    if (gui.Button(label)) StartRoutine((this->*action)());
  }
}

}  // namespace ilyra
