#pragma once

#include <optional>
#include <random>

#include "tools/services/database.h"
#include "tools/services/protocol.h"

namespace ilyra::stand_in {

// Users, the ways they sign in, and their tokens. Passwords and tokens are kept as hashes.
class Accounts {
 public:
  Accounts(Database& database, bool trustsIdTokens, std::optional<uint64_t> userIdSeed);

  // Carries out one of the authentication service's operations.
  Json Call(std::string_view operation, const Json& body, std::string_view token);
  // Refuses a token that is nobody's.
  std::string UserOf(std::string_view token);
  // The one who signs in with the local account, made now if nobody has yet.
  std::string LocalUser();

 private:
  Json CallAsUser(std::string_view operation, const Json& body, const std::string& userId);

  // These give the user's id.
  std::string Identify(const Json& credential);
  std::string IdentifyByIdToken(const std::string& idToken);
  std::string UserOfGoogleSubject(const std::string& subject);
  std::string IdentifyByPassword(const std::string& email, const std::string& password);
  std::string CreateWithPassword(const std::string& email, const std::string& password);
  std::string CreateUser(std::string_view email);
  std::string NewUserId();

  void Link(std::string_view userId, std::string_view provider, std::string_view subject);
  Json OpenSession(const std::string& userId);
  Json Describe(const std::string& userId);
  Json ProvidersOf(const std::string& email);

  Database& database;
  bool trustsIdTokens;
  std::optional<std::mt19937_64> userIds;
  std::string localIdToken = RandomToken();
};

}  // namespace ilyra::stand_in
