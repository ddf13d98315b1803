#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/host/outcome.h"

namespace ilyra {

ILYRA_ENUM(DependencyStatus, Available, UnavailableOther);

struct CloudProfile {
  std::string displayName;
  std::string email;
  std::string photoUrl;
  std::string providerId;
  std::string userId;
};

struct CloudUser : CloudProfile {
  bool isAnonymous = false;
  bool isEmailVerified = false;
  std::vector<CloudProfile> providerData;
};

struct Credential {
  static Credential Google(std::string idToken) { return {.provider = "google", .secret = std::move(idToken)}; }
  static Credential Social(std::string token) { return {.provider = "social", .secret = std::move(token)}; }
  static Credential Email(std::string email, std::string password) {
    return {"password", std::move(email), std::move(password)};
  }
  static Credential Anonymous() { return {.provider = "anonymous"}; }

  std::string provider;
  std::string email;
  std::string secret;
};

// Who the player is to the cloud. One user is signed in at a time; a sign-in or a sign-out cancels a sign-in that is
// still under way.
class CloudAuth {
 public:
  virtual ~CloudAuth() = default;
  virtual DependencyStatus CheckDependencies() = 0;
  virtual void FixDependencies(OnOutcome<> done) = 0;

  virtual const std::optional<CloudUser>& CurrentUser() const = 0;
  // A hook runs whenever a user signs in or out, before the request that caused it is answered.
  virtual void AddStateHook(Callback<> hook) = 0;
  virtual void RemoveStateHook(const Callback<>& hook) = 0;

  virtual void SignIn(const Credential& credential, OnOutcome<CloudUser> done) = 0;
  // Also signs the new user in.
  virtual void CreateUser(const std::string& email, const std::string& password, OnOutcome<CloudUser> done) = 0;
  virtual void SignOut() = 0;
  virtual void FetchProviders(const std::string& email, OnOutcome<std::vector<std::string>> done) = 0;
  virtual void SendPasswordResetEmail(const std::string& email, OnOutcome<> done) = 0;

  // These concern the current user, and fail without one.
  virtual void UpdateDisplayName(const std::string& displayName, OnOutcome<> done) = 0;
  virtual void ReloadUser(OnOutcome<> done) = 0;
  virtual void FetchToken(OnOutcome<std::string> done) = 0;
  virtual void DeleteUser(OnOutcome<> done) = 0;

  // The token of a guest user that belongs to this installation and not to the player's account, for a service that
  // needs to know who sends a request whether or not anybody is signed in. It is kept with the settings, and the
  // first request makes the user.
  virtual void FetchGuestToken(OnOutcome<std::string> done) = 0;
  // After a service has refused it: the next fetch makes a new guest, unless the token has been replaced meanwhile.
  virtual void ForgetGuestToken(const std::string& token) = 0;
};

// The names that lead from the root to a node. A name may hold any character.
using DatabasePath = std::vector<std::string>;

// A tree of JSON, reached as the current user. Requests are carried out in the order in which they were made.
class CloudDatabase {
 public:
  virtual ~CloudDatabase() = default;
  // The node's JSON text, or nothing when there is no such node.
  virtual void Read(const DatabasePath& path, OnOutcome<std::optional<std::string>> done) = 0;
  virtual void Write(const DatabasePath& path, std::string json, OnOutcome<> done) = 0;
};

}  // namespace ilyra
