#pragma once

#include "tools/services/database.h"

namespace ilyra::stand_in {

// The cloud database: for each user one JSON object at "users/<id>", whose members are at "users/<id>/<name>". Every
// other path is refused, and so is another user's.
class Records {
 public:
  explicit Records(Database& database);

  // "null" for a node that doesn't exist. A whole record comes back byte for byte as it was written.
  std::string Read(const std::string& userId, std::string_view path);
  void Write(const std::string& userId, std::string_view path, const std::string& json);

 private:
  std::optional<std::string> Find(const std::string& userId);

  Database& database;
};

}  // namespace ilyra::stand_in
