#pragma once

#include "engine/host/web.h"
#include "engine/routine/routine.h"
#include "game/services/ranking/ranking_records.h"

namespace ilyra {

// The three calls of the ranking service; none needs a sign-in. Each answers once, with false and no records for a
// network error, an error status and an answer that can't be read alike. Nothing is retried.
class RankingClient : public Tracked {
 public:
  using OnDateChange = Callback<bool, const std::optional<ranking::CheckDateChangeData>&>;
  using OnUpdate = Callback<bool, const std::string&>;
  // A success has either the list or the block.
  using OnRanking = Callback<bool, const std::optional<ranking::RankingData>&, const std::optional<ranking::Block>&>;

  Routine StartCheckDateChange(std::string userId, OnDateChange callback);
  Routine StartUpdateUserInfo(ranking::RankingUserData entry, OnUpdate callback);
  Routine StartGetRankingData(std::string userId, bool isAscending, int dayOffset, int timeoutSeconds,
                              OnRanking callback);

 private:
  // The request's address is relative to the service's.
  Task<WebResponse> Send(WebRequest request);
};

}  // namespace ilyra
