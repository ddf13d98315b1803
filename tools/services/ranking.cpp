/*
 * Stores one row for each ranking id and day, and reads a day's rows back as a sorted list.
 * `Update` and `List` don't look at the sender, so the caller has to pass `Claim` first. Bans are
 * kept apart and applied on reading, so a banned player's rows stay stored.
 */
#include "tools/services/ranking.h"

#include <algorithm>

namespace ilyra::stand_in {
namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int64_t kTurnOfDay = 21 * kSecondsPerHour;
constexpr size_t kMaxGroupScores = 16;

// What other players may see of an entry. Its cloud id and its Violet are not kept.
Json PublicEntry(const Json& entry) {
  // Only the members named here are copied, so whatever else the upload holds is dropped.
  Json checked;
  for (const char* name : {"userId", "name", "flagId"}) checked[name] = RequireText(entry, name);
  for (const char* name : {"power", "score", "lv"}) checked[name] = RequireInt(Member(entry, name), name);
  Require(checked["userId"] != "", Status::BadRequest, "bad userId");
  const Json& scores = Member(entry, "RankingScores");
  Require(scores.is_array() && scores.size() <= kMaxGroupScores, Status::BadRequest, "bad RankingScores");
  for (const Json& score : scores) RequireInt(score, "RankingScores");
  checked["RankingScores"] = scores;
  return checked;
}

}  // namespace

Ranking::Ranking(Database& database, std::function<int64_t()> unixSeconds)
    : database(database), unixSeconds(std::move(unixSeconds)) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS entries (day INTEGER, userId TEXT, name TEXT NOT NULL, score INTEGER NOT NULL,"
      " scoredAt INTEGER NOT NULL, json TEXT NOT NULL, PRIMARY KEY (day, userId))");
  database.Run("CREATE TABLE IF NOT EXISTS bans (player TEXT PRIMARY KEY, reason TEXT NOT NULL)");
  database.Run("CREATE TABLE IF NOT EXISTS rankers (userId TEXT PRIMARY KEY, sender TEXT NOT NULL)");
}

void Ranking::Claim(const std::string& userId, const std::string& sender) {
  Require(!userId.empty(), Status::BadRequest, "bad userId");
  // The insert does nothing when the id is taken, so the first sender's row stays. Reading it back
  // then serves new and returning owners alike.
  database.Run("INSERT OR IGNORE INTO rankers VALUES (?, ?)", {userId, sender});
  const auto owner = database.Find("SELECT sender FROM rankers WHERE userId = ?", {userId});
  Require(owner == sender, Status::Forbidden, "not your ranking id");
}

Json Ranking::CheckDateChange(const std::string& userId) {
  return {{"isChange", !HasEntry(userId, 0)}, {"timestamp", std::to_string(unixSeconds())}};
}

// Of two equal scores the earlier ranks higher, however often either is uploaded again.
void Ranking::Update(const Json& entry, int dayOffset) {
  const Json checked = PublicEntry(entry);
  // On the right of SET, `score` and `scoredAt` are the old row's. A score of 500 from second 100,
  // sent again at 200, keeps 100; a 400 sent at 300 replaces both, though it is lower.
  database.Run(
      "INSERT INTO entries VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE"
      " SET name = ?3, scoredAt = iif(score = ?4, scoredAt, ?5), score = ?4, json = ?6",
      {Day(dayOffset), TextMember(checked, "userId"), TextMember(checked, "name"), checked["score"].get<int64_t>(),
       unixSeconds(), DumpJson(checked)});
}

Json Ranking::List(const std::string& userId, bool isAscending, int dayOffset) {
  const auto ban = database.Find("SELECT reason FROM bans WHERE player = ?", {userId});
  // An ordinary answer, not a refusal, and given before the day is checked.
  if (ban) return {{"block", *ban}};
  Require(dayOffset == 0 || HasEntry(userId, dayOffset), Status::NotFound, "no entry on that day");

  // Typed as an array so that a day without entries gives [] rather than null.
  Json::array_t list;
  for (const Database::Row& row :
       database.Run("SELECT json FROM entries WHERE day = ? AND userId NOT IN (SELECT player FROM bans)"
                    " ORDER BY score DESC, scoredAt, rowid",
                    {Day(dayOffset)})) {
    list.push_back(Json::parse(row[0]));
  }
  // Mirrors the whole order, ties included: of equal scores the later now comes first.
  if (isAscending) std::ranges::reverse(list);
  return {{"rankGroup", "A"}, {"list", list}};
}

void Ranking::Ban(const std::string& player, const std::string& reason) {
  database.Run("INSERT OR REPLACE INTO bans VALUES (?, ?)", {player, reason});
}

// Second 161999 is 86399 past the first turn and so day 0; 162000, at 21:00 UTC, is day 1. An
// offset of 1 then leads back to day 0.
int64_t Ranking::Day(int dayOffset) const { return (unixSeconds() - kTurnOfDay) / kSecondsPerDay - dayOffset; }

bool Ranking::HasEntry(const std::string& userId, int dayOffset) {
  return database.Find("SELECT 1 FROM entries WHERE day = ? AND userId = ?", {Day(dayOffset), userId}).has_value();
}

}  // namespace ilyra::stand_in
