#include "platform/online/sign_in/account_sign_in.h"

#include "engine/host/host.h"
#include "platform/common/untrusted_json.h"

namespace ilyra {
namespace {

// The entry of the configuration that the game configures the provider with.
constexpr std::string_view kClientIdKey = "signInClientId";

Task<Outcome<std::string>> SignInLocally() {
  const std::string url = host().directory.AddressOf(OutsideService::CloudAuth) + "localAccount";
  const Outcome<nlohmann::json> answer = co_await FetchObject(JsonRequest("POST", url, "{}"));
  if (!answer.IsSuccess()) co_return FailureOf<std::string>(answer);
  co_return Outcome<std::string>::Success(TextMember(answer.value, "idToken"));
}

}  // namespace

void AccountSignIn::Configure(std::string webClientId) {
  const std::string issuer = config.Get("signInUrl");
  if (issuer.empty()) return;
  provider.emplace(OpenIdSettings{issuer, std::move(webClientId), config.Get("signInClientSecret")}, keyring);
}

void AccountSignIn::SignIn(OnOutcome<std::string> done) {
  signIns.Start(provider ? provider->SignInWithBrowser() : SignInLocally(), std::move(done));
}

void AccountSignIn::SignInSilently(OnOutcome<std::string> done) {
  signIns.Start(provider ? provider->Refresh() : SignInLocally(), std::move(done));
}

// Also before the first sign-in of this run: the refresh token kept from an earlier one is forgotten all the same.
void AccountSignIn::SignOut() {
  signIns.Cancel();
  if (!provider) Configure(config.Get(kClientIdKey));
  if (provider) provider->Forget();
}

}  // namespace ilyra
