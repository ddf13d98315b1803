#pragma once

#include "engine/host/cloud.h"
#include "platform/online/service_calls.h"

namespace ilyra {

// The client of the cloud's authentication service; docs/services.md has the protocol. The user's token is kept in
// memory only.
class RestCloudAuth : public CloudAuth, public Tracked {
 public:
  // All it depends on is an address.
  DependencyStatus CheckDependencies() override;
  void FixDependencies(OnOutcome<> done) override;

  const std::optional<CloudUser>& CurrentUser() const override { return user; }
  void AddStateHook(Callback<> hook) override { hooks.push_back(std::move(hook)); }
  void RemoveStateHook(const Callback<>& hook) override { std::erase(hooks, hook); }

  void SignIn(const Credential& credential, OnOutcome<CloudUser> done) override;
  void CreateUser(const std::string& email, const std::string& password, OnOutcome<CloudUser> done) override;
  void SignOut() override;
  void FetchProviders(const std::string& email, OnOutcome<std::vector<std::string>> done) override;
  void SendPasswordResetEmail(const std::string& email, OnOutcome<> done) override;

  void UpdateDisplayName(const std::string& displayName, OnOutcome<> done) override;
  void ReloadUser(OnOutcome<> done) override;
  void FetchToken(OnOutcome<std::string> done) override;
  void DeleteUser(OnOutcome<> done) override;
  void FetchGuestToken(OnOutcome<std::string> done) override;
  void ForgetGuestToken(const std::string& token) override;

  // Empty while nobody is signed in.
  const std::string& token() const { return userToken; }

 private:
  Task<Outcome<CloudUser>> OpenSession(std::string operation, Credential credential);
  // Takes over what the answer says of the user, unless another has signed in meanwhile.
  Task<Outcome<>> ChangeUser(std::string operation, std::string body);
  void SetSession(std::optional<CloudUser> newUser, std::string newToken);
  // Answers every fetch that came while it ran, so that there is one guest however many ask at once.
  Routine AnswerGuestFetches();

  std::optional<CloudUser> user;
  std::string userToken;
  std::vector<Callback<>> hooks;
  LatestRequest<CloudUser> signIns;
  std::vector<OnOutcome<std::string>> guestFetches;
};

}  // namespace ilyra
