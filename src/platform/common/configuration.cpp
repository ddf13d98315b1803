/*
 * Loads the configuration from a JSON object into a map of texts and looks entries up in it.
 */
#include "platform/common/configuration.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/common/file_operations.h"
#include "platform/common/locations.h"

namespace ilyra {

Configuration::Configuration(const std::filesystem::path& file) {
  if (file.empty()) return;
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw StartupError("Can't read the configuration file " + file.string());
  // Without exceptions, broken text gives a discarded value, which is no object either, so one
  // check covers both cases.
  const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw StartupError("The configuration file " + file.string() + " is not a JSON object");
  for (const auto& [key, value] : json.items()) {
    // A null entry is left out, so `Get` returns the fallback for it. The number 30 is kept as
    // "30" and true as "true".
    if (!value.is_null()) Set(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
}

std::string Configuration::Get(std::string_view key, std::string_view fallback) const {
  const auto entry = entries.find(key);
  // An entry that is present but empty still wins over the fallback.
  return entry == entries.end() ? std::string(fallback) : entry->second;
}

void Configuration::Set(std::string key, std::string value) { entries[std::move(key)] = std::move(value); }

bool Configuration::NamesRemoteService() const {
  return std::ranges::any_of(entries, [](const auto& entry) { return entry.second.starts_with("https://"); });
}

}  // namespace ilyra
