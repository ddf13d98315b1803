#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ilyra {

// The file given with --config: one JSON object. An entry that is not a text reads as its JSON.
class Configuration {
 public:
  // An empty path gives no entries. Throws `StartupError` for a file that is missing or holds no object.
  explicit Configuration(const std::filesystem::path& file);

  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  void Set(std::string key, std::string value);
  // Whether an entry is an HTTPS address, which is what a service on another computer must have.
  bool NamesRemoteService() const;

 private:
  std::map<std::string, std::string, std::less<>> entries;
};

}  // namespace ilyra
