#pragma once

#include "tools/services/database.h"
#include "tools/services/protocol.h"

namespace ilyra::stand_in {

// The daily ranking, with everybody in one group. A day ends at 21:00 UTC, as the ranking screen's countdown says.
class Ranking {
 public:
  Ranking(Database& database, std::function<int64_t()> unixSeconds);

  // Refuses a ranking id that another user has claimed, and gives an unclaimed one to the sender.
  void Claim(const std::string& userId, const std::string& sender);
  Json CheckDateChange(const std::string& userId);
  void Update(const Json& entry, int dayOffset = 0);
  // Refuses an earlier day on which the caller has no entry, so that the game goes on to the day before.
  Json List(const std::string& userId, bool isAscending, int dayOffset);
  // Bars the player who has that ranking id.
  void Ban(const std::string& player, const std::string& reason);

 private:
  int64_t Day(int dayOffset) const;
  bool HasEntry(const std::string& userId, int dayOffset);

  Database& database;
  std::function<int64_t()> unixSeconds;
};

}  // namespace ilyra::stand_in
