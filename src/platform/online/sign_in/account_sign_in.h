#pragma once

#include <optional>

#include "engine/host/sign_in.h"
#include "platform/common/configuration.h"
#include "platform/online/service_calls.h"
#include "platform/online/sign_in/open_id_client.h"

namespace ilyra {

// Signs in with the configured OpenID Connect provider or, without one, to the one local account of the stand-in that
// serves the cloud's authentication.
class AccountSignIn : public SignInProvider {
 public:
  AccountSignIn(const Configuration& config, Keyring& keyring) : config(config), keyring(keyring) {}

  void Configure(std::string webClientId) override;
  void SignIn(OnOutcome<std::string> done) override;
  void SignInSilently(OnOutcome<std::string> done) override;
  void SignOut() override;

 private:
  const Configuration& config;
  Keyring& keyring;
  std::optional<OpenIdClient> provider;
  LatestRequest<std::string> signIns;
};

}  // namespace ilyra
