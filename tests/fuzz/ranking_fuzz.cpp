// What the ranking service answers: the turn of the day, and the day's list or the reason the player is barred.
#include "fuzz/fuzz_input.h"
#include "game/online/ranking/ranking_rules.h"
#include "game/services/ranking/ranking_records.h"

using namespace ilyra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);

  // The same bytes are tried as both kinds of answer, so a failed parse here does not end the run.
  if (const auto change = ranking::ParseDateChange(text)) {
    const std::string written = ranking::ToJson(*change);
    const auto again = ranking::ParseDateChange(written);
    fuzz::Expect(again && ranking::ToJson(*again) == written, "a day change reads back as it was written");
  }

  const auto answer = ranking::ParseRanking(text);
  if (!answer) return 0;
  // Only the list goes on from here; an answer that parses as the other kind ends the run.
  const auto* list = std::get_if<ranking::RankingData>(&*answer);
  if (!list) return 0;
  const std::string written = ranking::ToJson(*list);
  const auto again = ranking::ParseRanking(written);
  fuzz::Expect(again && std::holds_alternative<ranking::RankingData>(*again), "a written list parses as a list");
  fuzz::Expect(ranking::ToJson(std::get<ranking::RankingData>(*again)) == written,
               "a list reads back as it was written");

  // An answer may parse without holding a list, and then there are no ranks to check.
  if (!list->list) return 0;
  for (const ranking::RankingUserData& entry : *list->list) {
    // Ranks count from 1, so in a list of three each entry must get 1, 2 or 3.
    const int rank = RankOf(*list->list, entry.userId);
    fuzz::Expect(rank >= 1 && static_cast<size_t>(rank) <= list->list->size(), "a listed player has a rank");
    // However long the list is, its last rank must still fall into one of the five tiers.
    const int tier = TrophyTier(rank);
    fuzz::Expect(tier >= 1 && tier <= 5, "a rank has a trophy");
  }
  return 0;
}
