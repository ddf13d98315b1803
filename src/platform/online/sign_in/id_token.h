#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ilyra {

struct ExpectedClaims {
  std::string issuer;
  std::string clientId;
  // Empty for a refreshed token, which need not have one.
  std::string nonce;
  int64_t unixSeconds = 0;
};

// Says what is wrong with an id token, if anything. The signature is not looked at: the token must have come straight
// from the provider's token endpoint, for which the certificate vouches (OpenID Connect Core, 3.1.3.7).
std::optional<std::string> FindFaultInIdToken(std::string_view idToken, const ExpectedClaims& expected);

}  // namespace ilyra
