/*
 * Keeps each user's record as one JSON text and serves it whole or by member. Reads and writes
 * both pass `MemberAt`, which checks the owner and the path before the database is asked. Writing
 * a member reads, changes and stores the whole record, so the caller has to keep other writers out
 * meanwhile.
 */
#include "tools/services/records.h"

#include "tools/services/protocol.h"

namespace ilyra::stand_in {
namespace {

constexpr size_t kMaxRecordBytes = 1 << 20;

// The member that the path names, or nothing for the whole record.
std::optional<std::string> MemberAt(const std::string& userId, std::string_view path) {
  const std::vector<std::string_view> names = Split(path, '/');
  // For user 7, "users/7" is the whole record, "users/7/gold" gives "gold" and "users/8" is
  // refused.
  Require(names.size() >= 2 && names[0] == "users" && names[1] == userId, Status::Forbidden, "not your record");
  if (names.size() == 2) return std::nullopt;
  Require(names.size() == 3 && !names[2].empty(), Status::BadRequest, "bad path");
  return std::string(names[2]);
}

}  // namespace

Records::Records(Database& database) : database(database) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS records (userId TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE,"
      " json TEXT NOT NULL)");
}

std::string Records::Read(const std::string& userId, std::string_view path) {
  const std::optional<std::string> member = MemberAt(userId, path);
  const std::string record = Find(userId).value_or("null");
  return member ? DumpJson(Member(Json::parse(record), member->c_str())) : record;
}

void Records::Write(const std::string& userId, std::string_view path, const std::string& json) {
  std::string record = json;
  if (const std::optional<std::string> member = MemberAt(userId, path)) {
    const Json value = ParseUntrusted(json);
    Require(!value.is_discarded(), Status::BadRequest, "no JSON");
    Json changed = Json::parse(Find(userId).value_or("{}"));
    changed[*member] = value;
    record = DumpJson(changed);
  }
  // Measured on the merged record, so that small writes to members can't add up past the limit.
  Require(record.size() <= kMaxRecordBytes, Status::BadRequest, "record too long");
  RequireObject(record);
  database.Run("INSERT OR REPLACE INTO records VALUES (?, ?)", {userId, record});
}

std::optional<std::string> Records::Find(const std::string& userId) {
  return database.Find("SELECT json FROM records WHERE userId = ?", {userId});
}

}  // namespace ilyra::stand_in
