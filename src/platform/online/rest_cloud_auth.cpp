/*
 * Turns each request of the game into a JSON POST to the authentication service and its answer
 * into an outcome for the caller's callback. A successful sign-in or account creation opens the
 * session, meaning the user and token that later calls send and compare. Guest tokens are separate
 * from it: they live in the settings and outlast a run. Answers are checked before they change any
 * state, since they may lack members or arrive after the session has changed.
 */
#include "platform/online/rest_cloud_auth.h"

#include "engine/host/host.h"
#include "platform/common/untrusted_json.h"

namespace ilyra {
namespace {

using Json = nlohmann::json;

constexpr const char* kNoUser = "Nobody is signed in";
constexpr const char* kDeleteUser = "deleteUser";
// Longer than the game waits for a sign-in, which takes effect however late it succeeds.
constexpr float kSignInTimeoutSeconds = 60;
constexpr std::string_view kGuestTokenKey = "ilyra_guest_token";

// Relies on the address ending in a slash. An empty token, the default, is for operations that
// need no user.
Task<Outcome<Json>> Call(std::string operation, std::string body, std::string token = {}) {
  const std::string url = host().directory.AddressOf(OutsideService::CloudAuth) + operation;
  WebRequest request = JsonRequest("POST", url, std::move(body), token);
  if (operation == "signIn") request.timeoutSeconds = kSignInTimeoutSeconds;
  Outcome<Json> answer = co_await FetchObject(std::move(request));
  // The status becomes part of the message, so "Denied" with status "403" reads "Denied 403".
  if (!answer.status.empty()) answer.error += " " + answer.status;
  co_return answer;
}

CloudProfile ReadProfile(const Json& json) {
  return {TextMember(json, "displayName"), TextMember(json, "email"), TextMember(json, "photoUrl"),
          TextMember(json, "providerId"), TextMember(json, "userId")};
}

// Gives nothing when the user id is missing or empty, as a session can't be tied to such a user.
// The two flags count as set only for a JSON true; a string "true" or a number 1 leaves them
// false.
std::optional<CloudUser> ReadUser(const Json& json) {
  CloudUser user{ReadProfile(json), Member(json, "isAnonymous") == true, Member(json, "isEmailVerified") == true};
  for (const Json& provider : Member(json, "providerData")) user.providerData.push_back(ReadProfile(provider));
  return user.userId.empty() ? std::nullopt : std::optional(user);
}

Task<Outcome<std::vector<std::string>>> AskForProviders(std::string email) {
  const Outcome<Json> answer = co_await Call("providers", DumpJson({{"email", email}}));
  if (!answer.IsSuccess()) co_return FailureOf<std::vector<std::string>>(answer);
  std::vector<std::string> providers;
  for (const Json& provider : Member(answer.value, "providers")) {
    // Entries of another type are skipped, because converting them to a string would throw.
    if (provider.is_string()) providers.push_back(provider);
  }
  co_return Outcome<std::vector<std::string>>::Success(providers);
}

Task<Outcome<>> AskForReset(std::string email) {
  const Outcome<Json> answer = co_await Call("resetPassword", DumpJson({{"email", email}}));
  co_return answer.IsSuccess() ? Outcome<>::Success() : FailureOf<std::monostate>(answer);
}

Task<Outcome<std::string>> GuestToken() {
  using Result = Outcome<std::string>;
  // A kept token is returned without asking the service whether it still holds; `ForgetGuestToken`
  // is the way to get a new one.
  if (std::string kept = host().settings.GetString(kGuestTokenKey); !kept.empty()) co_return Result::Success(kept);
  const Outcome<Json> answer = co_await Call("signIn", DumpJson({{"provider", "anonymous"}}));
  if (!answer.IsSuccess()) co_return FailureOf<std::string>(answer);
  std::string token = TextMember(answer.value, "token");
  if (token.empty()) co_return Result::Failure("The answer has no token");
  // Reached only with a token that isn't empty, so a failed attempt stores nothing and the next
  // fetch asks again.
  host().settings.SetString(kGuestTokenKey, token);
  host().settings.Save();
  co_return Result::Success(std::move(token));
}

}  // namespace

DependencyStatus RestCloudAuth::CheckDependencies() {
  const bool hasAddress = !host().directory.AddressOf(OutsideService::CloudAuth).empty();
  return hasAddress ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

// There is nothing to install; the next check tries to start the stand-in again.
void RestCloudAuth::FixDependencies(OnOutcome<> done) {
  StartRoutine(Answer(Immediately(Outcome<>::Success()), std::move(done)));
}

void RestCloudAuth::SignIn(const Credential& credential, OnOutcome<CloudUser> done) {
  // Shares `signIns` with `CreateUser`, so that `SignOut` can cancel either kind of request.
  signIns.Start(OpenSession("signIn", credential), std::move(done));
}

void RestCloudAuth::CreateUser(const std::string& email, const std::string& password, OnOutcome<CloudUser> done) {
  signIns.Start(OpenSession("createUser", Credential::Email(email, password)), std::move(done));
}

void RestCloudAuth::SignOut() {
  // Comes first, so that a sign-in still under way doesn't open a session after the player has
  // signed out.
  signIns.Cancel();
  // Without a user there is no change to announce, so a second sign-out runs no hooks.
  if (user) SetSession(std::nullopt, "");
}

void RestCloudAuth::FetchProviders(const std::string& email, OnOutcome<std::vector<std::string>> done) {
  StartRoutine(Answer(AskForProviders(email), std::move(done)));
}

void RestCloudAuth::SendPasswordResetEmail(const std::string& email, OnOutcome<> done) {
  StartRoutine(Answer(AskForReset(email), std::move(done)));
}

void RestCloudAuth::UpdateDisplayName(const std::string& displayName, OnOutcome<> done) {
  StartRoutine(Answer(ChangeUser("updateProfile", DumpJson({{"displayName", displayName}})), std::move(done)));
}

void RestCloudAuth::ReloadUser(OnOutcome<> done) { StartRoutine(Answer(ChangeUser("user", "{}"), std::move(done))); }

void RestCloudAuth::FetchToken(OnOutcome<std::string> done) {
  using Result = Outcome<std::string>;
  // Answered from memory, with the user and token as they are at the time of the call.
  StartRoutine(Answer(Immediately(user ? Result::Success(userToken) : Result::Failure(kNoUser)), std::move(done)));
}

void RestCloudAuth::DeleteUser(OnOutcome<> done) {
  StartRoutine(Answer(ChangeUser(kDeleteUser, "{}"), std::move(done)));
}

void RestCloudAuth::FetchGuestToken(OnOutcome<std::string> done) {
  guestFetches.push_back(std::move(done));
  // Only the first fetch in the list starts the routine; later ones join the list and share its
  // answer.
  if (guestFetches.size() == 1) StartRoutine(AnswerGuestFetches());
}

void RestCloudAuth::ForgetGuestToken(const std::string& token) {
  // A caller may still hold an older token, and forgetting that one must not delete a newer
  // guest's. The check for an empty token skips the case in which nothing is kept and both sides
  // would be equal.
  if (!token.empty() && host().settings.GetString(kGuestTokenKey) == token) host().settings.DeleteKey(kGuestTokenKey);
}

Routine RestCloudAuth::AnswerGuestFetches() {
  const Outcome<std::string> token = co_await GuestToken();
  // The list is emptied before the first callback runs. A callback that fetches again therefore
  // starts a new round instead of growing the list being walked.
  for (const OnOutcome<std::string>& done : std::exchange(guestFetches, {})) done(token);
}

// Takes its parameters by value because it goes on after the caller's references may be gone.
Task<Outcome<CloudUser>> RestCloudAuth::OpenSession(std::string operation, Credential credential) {
  const Json body{{"provider", credential.provider}, {"email", credential.email}, {"secret", credential.secret}};
  const Outcome<Json> answer = co_await Call(operation, DumpJson(body));
  if (!answer.IsSuccess()) co_return FailureOf<CloudUser>(answer);
  const std::optional<CloudUser> signedIn = ReadUser(Member(answer.value, "user"));
  const std::string newToken = TextMember(answer.value, "token");
  // Requiring both keeps the rule that a signed-in user has a token, on which `ChangeUser` relies.
  if (!signedIn || newToken.empty()) co_return Outcome<CloudUser>::Failure("The answer has no user id or no token");
  // The hooks run here, before the caller's callback gets the outcome.
  SetSession(signedIn, newToken);
  co_return Outcome<CloudUser>::Success(*signedIn);
}

Task<Outcome<>> RestCloudAuth::ChangeUser(std::string operation, std::string body) {
  if (!user) co_return Outcome<>::Failure(kNoUser);
  // A copy, since `userToken` may change during the wait.
  const std::string askingToken = userToken;
  const Outcome<Json> answer = co_await Call(operation, body, askingToken);
  if (!answer.IsSuccess()) co_return FailureOf<std::monostate>(answer);
  // If the token was "a" when asking and is now "b", or empty after a sign-out, the answer belongs
  // to a past session and is dropped. Past this check there is still a user, so `user->userId`
  // below can be read.
  if (userToken != askingToken) co_return Outcome<>::Canceled();
  if (operation == kDeleteUser) {
    SetSession(std::nullopt, "");
  } else if (const auto changed = ReadUser(Member(answer.value, "user")); changed && changed->userId == user->userId) {
    // Only the profile is replaced. The token stays, and the hooks don't run, as nobody has signed
    // in or out.
    user = changed;
  } else {
    co_return Outcome<>::Failure("The answer is not about the user");
  }
  co_return Outcome<>::Success();
}

void RestCloudAuth::SetSession(std::optional<CloudUser> newUser, std::string newToken) {
  user = std::move(newUser);
  userToken = std::move(newToken);
  // Walks a copy, because a hook may add or remove hooks. One removed during the round is still
  // called in it. User and token are both set by now, so a hook sees the new session whole.
  for (const Callback<>& hook : std::vector(hooks)) hook();
}

}  // namespace ilyra
