/*
 * Checks an id token's claims against what the sign-in expects and gives the first mismatch as
 * text, or nothing when they all hold.
 */
#include "platform/online/sign_in/id_token.h"

#include <algorithm>

#include "platform/common/untrusted_json.h"

namespace ilyra {
namespace {

// At 10000 seconds a token whose "exp" is 9700 still passes, and one with 9699 doesn't.
constexpr int64_t kClockLeewaySeconds = 300;

}  // namespace

std::optional<std::string> FindFaultInIdToken(std::string_view idToken, const ExpectedClaims& expected) {
  const nlohmann::json claims = UnverifiedClaims(idToken);
  if (TextMember(claims, "sub").empty()) return "The id token is malformed";
  // The comparison is exact, so the caller passes the issuer as the provider's own configuration
  // spells it.
  if (TextMember(claims, "iss") != expected.issuer) return "The id token is from another issuer";
  // A single text iterates as a list of one.
  const nlohmann::json& audience = Member(claims, "aud");
  if (std::find(audience.begin(), audience.end(), expected.clientId) == audience.end()) {
    return "The id token is for another client";
  }
  const nlohmann::json& expiry = Member(claims, "exp");
  if (!expiry.is_number() || expiry < expected.unixSeconds - kClockLeewaySeconds) return "The id token has expired";
  if (!expected.nonce.empty() && TextMember(claims, "nonce") != expected.nonce) {
    return "The id token belongs to another sign-in";
  }
  return std::nullopt;
}

}  // namespace ilyra
