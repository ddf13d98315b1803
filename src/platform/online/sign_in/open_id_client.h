#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/host/outcome.h"
#include "engine/routine/routine.h"
#include "platform/online/sign_in/keyring.h"

namespace ilyra {

struct OpenIdSettings {
  // The provider's address, below which it publishes its configuration.
  std::string issuer;
  std::string clientId;
  // Some providers want one even of an installed program, which can't keep it secret.
  std::string clientSecret;
};

// OpenID Connect's code flow for a native program (RFC 8252): the system's browser, a redirect to loopback, PKCE,
// `state` and `nonce`. Both ways of signing in give an id token. The refresh token goes to the keyring and nowhere
// else.
class OpenIdClient : public Tracked {
 public:
  OpenIdClient(OpenIdSettings settings, Keyring& keyring) : settings(std::move(settings)), keyring(keyring) {}

  Task<Outcome<std::string>> SignInWithBrowser();
  Task<Outcome<std::string>> Refresh();
  void Forget() { keyring.Erase(KeyringAccount()); }

 private:
  using Form = std::vector<std::pair<std::string, std::string>>;

  struct Provider {
    std::string issuer;
    std::string authorizationEndpoint;
    std::string tokenEndpoint;
    bool knowsOfflineScope = false;
  };

  Task<Outcome<Provider>> Discover();
  Task<Outcome<std::string>> RequestTokens(Provider provider, Form grant, std::string nonce);
  std::string KeyringAccount() const { return settings.clientId + " at " + settings.issuer; }

  OpenIdSettings settings;
  Keyring& keyring;
};

}  // namespace ilyra
