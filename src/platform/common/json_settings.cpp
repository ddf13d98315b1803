/*
 * Loads settings from a JSON file into a map once, at construction; getters and setters then touch
 * memory alone, and Save writes the whole map back. What alters the map raises hasChanged, and a
 * Save that succeeds lowers it.
 */
#include "platform/common/json_settings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ilyra {
namespace {

using Json = nlohmann::json;

template <class T>
bool FitsIn(const Json& number) {
  // A double holds both int limits exactly, so 2147483647 passes as int and 2147483648 doesn't.
  const auto value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

JsonSettings::JsonSettings(Files& files) : files(files) {
  if (!files.Exists(kFileName)) return;
  const std::optional<std::string> text = files.Read(kFileName);
  if (text && Parse(*text)) return;
  if (const auto copy = files.SetAside(kFileName))
    Log::Warning("{} is damaged; a copy is kept as {}", kFileName, *copy);
  // So that the next Save writes a whole file again, even if no setting is touched.
  hasChanged = true;
}

bool JsonSettings::Parse(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number_integer() && FitsIn<int>(value)) values[key] = value.get<int>();
    if (value.is_number_float() && FitsIn<float>(value)) values[key] = value.get<float>();
  }
  // A bool, a null, a nested value or a number out of range adds no entry: {"a": 1, "b": true}
  // gives 1 against 2, so false, yet "a" is kept. This count relies on values being empty
  // beforehand.
  return values.size() == json.size();
}

template <class T>
T JsonSettings::Get(std::string_view key, T fallback) const {
  const auto entry = values.find(key);
  // The stored type must match exactly: an int 1 asked for as a float gives the fallback.
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int JsonSettings::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float JsonSettings::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string JsonSettings::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void JsonSettings::Set(std::string_view key, Value value) {
  // A new key starts out as int 0, so without isNew, setting it to 0 would pass for no change.
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  hasChanged |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void JsonSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void JsonSettings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void JsonSettings::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; the library would write null, which Parse counts as damage.
  if (std::isfinite(value)) {
    Set(key, value);
  } else {
    Log::Error("The setting {} can't hold {}", key, value);
  }
}

void JsonSettings::DeleteKey(std::string_view key) { hasChanged |= values.erase(std::string(key)) > 0; }

void JsonSettings::DeleteAll() {
  hasChanged |= !values.empty();
  values.clear();
}

void JsonSettings::Save() {
  if (!hasChanged) return;
  Json json = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Text that isn't valid UTF-8 gets replacement characters, where the default handler would
  // throw.
  hasChanged = !files.Replace(kFileName, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace ilyra
