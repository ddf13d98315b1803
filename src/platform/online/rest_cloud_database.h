#pragma once

#include "platform/online/rest_cloud_auth.h"

namespace ilyra {

// The client of the cloud database. JSON passes through as text, so no number is ever rounded.
class RestCloudDatabase : public CloudDatabase, public Tracked {
 public:
  explicit RestCloudDatabase(const RestCloudAuth& auth) : auth(auth) {}

  void Read(const DatabasePath& path, OnOutcome<std::optional<std::string>> done) override;
  void Write(const DatabasePath& path, std::string json, OnOutcome<> done) override;

 private:
  // Waits for the requests before it, so that an older record can't overwrite a newer one. Gives the answer's text.
  Task<Outcome<std::string>> SendInTurn(std::string method, DatabasePath path, std::string json);
  Task<Outcome<std::optional<std::string>>> Get(DatabasePath path);
  Task<Outcome<>> Put(DatabasePath path, std::string json);

  const RestCloudAuth& auth;
  RoutineHandle lastRequest;
};

}  // namespace ilyra
