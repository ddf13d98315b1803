#include "tools/services/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/common/file_operations.h"

namespace ilyra::stand_in {
namespace {

// How long to wait for another program that has the same file open.
constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, int64_t number) { return sqlite3_bind_int64(statement, index, number); }

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    if (const std::error_code error = CreatePrivateFolder(file.parent_path())) throw std::system_error(error);
  }
  // Made for its owner alone before SQLite opens it; SQLite gives its journal the same permissions. A file that another
  // user has put there, as in a folder that all may write to, would let them read everything, and a symbolic link
  // would lead this program to change and write a file that may be anyone's.
  const int created = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (created < 0 && errno == ELOOP)
    throw std::runtime_error(file.string() + " is a symbolic link and is left as it is");
  if (created >= 0) {
    struct stat facts {};
    const bool isOthers = fstat(created, &facts) == 0 && facts.st_uid != geteuid();
    if (!isOthers) fchmod(created, 0600);
    close(created);
    if (isOthers) throw std::runtime_error(file.string() + " belongs to another user");
  }
  // SQLite's own refusal of links covers every part of the name it is given, and the player may reach the data folder
  // through one; so it is given the folder's real place, and still refuses a link put in the file's own place since.
  std::error_code unresolved;
  const std::filesystem::path folder =
      std::filesystem::canonical(file.parent_path().empty() ? "." : file.parent_path(), unresolved);
  if (unresolved) throw std::system_error(unresolved);
  const std::filesystem::path opening = folder / file.filename();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(opening.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  connection.reset(opened);
  Check(result == SQLITE_OK);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(Sql sql, Values values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) == SQLITE_OK);
  const OwnedHandle<sqlite3_stmt, sqlite3_finalize> statement(prepared);
  int index = 0;
  for (const auto& value : values) {
    Check(std::visit([&](auto plain) { return Bind(prepared, ++index, plain); }, value) == SQLITE_OK);
  }
  std::vector<Row> rows;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  Check(result == SQLITE_DONE);
  return rows;
}

std::optional<std::string> Database::Find(Sql sql, Values values) {
  const std::vector<Row> rows = Run(sql, values);
  return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void Database::Transact(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some failures end the transaction by themselves.
    if (!sqlite3_get_autocommit(connection.get())) Run("ROLLBACK");
    throw;
  }
}

void Database::Check(bool isFine) const {
  if (!isFine) throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

}  // namespace ilyra::stand_in
