#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/common/owned_handle.h"

namespace ilyra::stand_in {

// An SQLite file, for one thread at a time. Failures throw `std::runtime_error`.
class Database {
 public:
  // Only a literal converts to this, so values can reach a statement in no other way than by being bound.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };
  using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;
  using Row = std::vector<std::string>;

  explicit Database(const std::filesystem::path& file);

  std::vector<Row> Run(Sql sql, Values values = {});
  // The first column of the first row.
  std::optional<std::string> Find(Sql sql, Values values);
  // Keeps what `work` has changed only if it doesn't throw.
  void Transact(const std::function<void()>& work);

 private:
  void Check(bool isFine) const;

  OwnedHandle<sqlite3, sqlite3_close> connection;
};

}  // namespace ilyra::stand_in
