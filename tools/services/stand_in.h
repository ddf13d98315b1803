// A stand-in for the cloud's authentication, the cloud database and the ranking: one HTTP server on loopback with one
// SQLite file. It offers what the game's screens need and no more; docs/services.md has the protocols.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ilyra::stand_in {

inline constexpr std::string_view kAuthPath = "auth/";
inline constexpr std::string_view kDatabasePath = "database/";
inline constexpr std::string_view kRankingPath = "ranking/";

struct Options {
  std::filesystem::path file;
  // Called on the server's threads.
  std::function<int64_t()> unixSeconds;
  // 0 for any free one.
  int port = 0;
  // A private stand-in serves below an unguessable path, and so only the program that started it. It therefore takes
  // that program's word for the id tokens of other providers, whose signatures it can't check. Any other refuses them.
  bool isPrivate = false;
  // For a run that has to repeat exactly: the ids of new users come from this seed, and can be guessed.
  std::optional<uint64_t> userIdSeed;
};

class StandIn {
 public:
  // Throws a `std::exception` when the file or the port can't be had.
  explicit StandIn(const Options& options);
  ~StandIn();

  // The base address of the service at one of the paths above.
  std::string Address(std::string_view path) const;

  // For tests: adds the "rivals" and "bans" of a JSON object, and its "faults" replace those that were set. Throws a
  // `std::exception` for a mistake in it.
  void Seed(std::string_view json);

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace ilyra::stand_in
