#pragma once

#include <string>

#include "engine/host/outcome.h"

namespace ilyra {

// The provider of the player's account. A sign-in answers with the account's id token, and cancels one that is still
// under way.
class SignInProvider {
 public:
  virtual ~SignInProvider() = default;
  virtual void Configure(std::string webClientId) = 0;
  // May take as long as the player does.
  virtual void SignIn(OnOutcome<std::string> done) = 0;
  // Shows nothing; fails unless an earlier sign-in is remembered.
  virtual void SignInSilently(OnOutcome<std::string> done) = 0;
  // Forgets the account.
  virtual void SignOut() = 0;
};

}  // namespace ilyra
