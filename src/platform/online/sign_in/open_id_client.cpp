/*
 * Gets an id token from the provider, either through the browser or with the refresh token kept in
 * the keyring. Both ways read the provider's published configuration with `Discover` and end in
 * `RequestTokens`, which checks the id token before it touches the keyring. An empty nonce tells
 * that last step that it serves a refresh. The waits suspend the routine instead of blocking its
 * thread.
 */
#include "platform/online/sign_in/open_id_client.h"

#include <algorithm>

#include "engine/host/host.h"
#include "platform/common/untrusted_json.h"
#include "platform/online/service_calls.h"
#include "platform/online/sign_in/id_token.h"
#include "platform/online/sign_in/redirect_listener.h"
#include "platform/workers/worker_pool.h"

namespace ilyra {
namespace {

using Json = nlohmann::json;
using IdToken = Outcome<std::string>;

// After this long the player is taken to have closed the browser.
constexpr double kBrowserSeconds = 600;

// Names go in unescaped, so they must be plain; two pairs give a=1&b=2.
std::string Encode(const std::vector<std::pair<std::string, std::string>>& form) {
  std::string text;
  for (const auto& [name, value] : form) text += (text.empty() ? "" : "&") + name + "=" + PercentEncode(value);
  return text;
}

std::string WithoutFinalSlash(std::string_view url) {
  return std::string(url.substr(0, url.size() - url.ends_with('/')));
}

// The player types a password there, so it gets no more trust than a request of the game's own.
bool IsSafeToOpen(std::string_view url, std::string_view issuer) {
  // The slash after the issuer ends its port, so an issuer at port 80 doesn't also let port 8080
  // through.
  return url.starts_with("https://") || url.starts_with(WithoutFinalSlash(issuer) + "/");
}

}  // namespace

Task<IdToken> OpenIdClient::SignInWithBrowser() {
  const Outcome<Provider> discovered = co_await Discover();
  if (!discovered.IsSuccess()) co_return FailureOf<std::string>(discovered);
  const Provider& provider = discovered.value;

  // Each guards another step: the listener matches the state, `RequestTokens` the nonce, and the
  // provider the verifier, of which the browser sees only the hash.
  const std::string state = RandomToken();
  const std::string nonce = RandomToken();
  const std::string verifier = RandomToken();
  // Opened before the browser, because its address is part of the query, and kept until the end,
  // because the grant repeats that address.
  const RedirectListener listener(state);
  // Providers are asked for a refresh token either by the scope or by "access_type", and ignore an unknown parameter.
  const Form query{{"response_type", "code"},
                   {"client_id", settings.clientId},
                   {"redirect_uri", listener.Address()},
                   {"scope", provider.knowsOfflineScope ? "openid offline_access" : "openid"},
                   {"access_type", "offline"},
                   {"prompt", "consent"},
                   {"state", state},
                   {"nonce", nonce},
                   {"code_challenge", Sha256Base64Url(verifier)},
                   {"code_challenge_method", "S256"}};
  const char separator = provider.authorizationEndpoint.find('?') == std::string::npos ? '?' : '&';
  host().device.OpenUrl(provider.authorizationEndpoint + separator + Encode(query));

  const double deadline = Time::realtime() + kBrowserSeconds;
  co_await Until([&] { return listener.Received() || Time::realtime() >= deadline; });
  const std::optional<RedirectListener::Redirect> redirect = listener.Received();
  // Running out of time and a refusal by the player both count as canceled, not as failed.
  if (!redirect || redirect->error == "access_denied") co_return IdToken::Canceled();
  if (!redirect->error.empty()) co_return IdToken::Failure(redirect->errorDescription, redirect->error);
  // Not every provider sends its issuer along, so only a different one is a fault.
  if (!redirect->issuer.empty() && redirect->issuer != provider.issuer) {
    co_return IdToken::Failure("The browser came back from another provider");
  }

  const Form grant{{"grant_type", "authorization_code"},
                   {"code", redirect->code},
                   {"redirect_uri", listener.Address()},
                   {"code_verifier", verifier}};
  co_return co_await RequestTokens(provider, grant, nonce);
}

Task<IdToken> OpenIdClient::Refresh() {
  std::future<std::string> stored = keyring.Load(KeyringAccount());
  // Polled, because get() would block the thread until the keyring answers.
  co_await Until([&] { return HasArrived(stored); });
  const std::string refreshToken = stored.get();
  if (refreshToken.empty()) co_return IdToken::Failure("No sign-in is remembered", "login_required");

  const Outcome<Provider> discovered = co_await Discover();
  if (!discovered.IsSuccess()) co_return FailureOf<std::string>(discovered);
  const Form grant{{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}};
  const IdToken token = co_await RequestTokens(discovered.value, grant, "");
  // Only a refusal of the grant itself drops the stored token; after a network error it stays for
  // the next try.
  if (token.status == "invalid_grant") Forget();
  co_return token;
}

Task<Outcome<OpenIdClient::Provider>> OpenIdClient::Discover() {
  const std::string issuer = WithoutFinalSlash(settings.issuer);
  const Outcome<Json> answer = co_await FetchObject({.url = issuer + "/.well-known/openid-configuration"});
  if (!answer.IsSuccess()) co_return FailureOf<Provider>(answer);
  const Json& scopes = Member(answer.value, "scopes_supported");
  const Provider provider{TextMember(answer.value, "issuer"), TextMember(answer.value, "authorization_endpoint"),
                          TextMember(answer.value, "token_endpoint"),
                          std::find(scopes.begin(), scopes.end(), "offline_access") != scopes.end()};
  // An empty authorization endpoint fails here too, while a final slash on either issuer makes no
  // difference.
  if (WithoutFinalSlash(provider.issuer) != issuer || !IsSafeToOpen(provider.authorizationEndpoint, issuer)) {
    co_return Outcome<Provider>::Failure("The provider's configuration can't be trusted");
  }
  co_return Outcome<Provider>::Success(provider);
}

// The arguments are taken by value, so that they last in the coroutine's frame while the request
// is under way.
Task<IdToken> OpenIdClient::RequestTokens(Provider provider, Form grant, std::string nonce) {
  grant.emplace_back("client_id", settings.clientId);
  if (!settings.clientSecret.empty()) grant.emplace_back("client_secret", settings.clientSecret);
  const Outcome<Json> answer = co_await FetchObject(
      {"POST", provider.tokenEndpoint, {{"Content-Type", "application/x-www-form-urlencoded"}}, Encode(grant)});
  if (!answer.IsSuccess()) co_return FailureOf<std::string>(answer);

  const std::string idToken = TextMember(answer.value, "id_token");
  const ExpectedClaims expected{provider.issuer, settings.clientId, nonce, ToUnixSeconds(host().clock.UtcNow())};
  // Comes before the keyring, so an answer that is turned down here leaves the stored token as it
  // was.
  if (const auto fault = FindFaultInIdToken(idToken, expected)) co_return IdToken::Failure(*fault);

  // A refresh that brings no new token keeps the old one, which remains in use.
  if (const std::string refreshToken = TextMember(answer.value, "refresh_token"); !refreshToken.empty()) {
    keyring.Store(KeyringAccount(), refreshToken);
  } else if (!nonce.empty()) {
    // What is remembered may be another account than the one that has just signed in.
    Forget();
  }
  co_return IdToken::Success(idToken);
}

}  // namespace ilyra
