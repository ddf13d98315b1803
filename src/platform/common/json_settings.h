#pragma once

#include <map>
#include <variant>

#include "engine/host/files.h"
#include "engine/host/settings.h"

namespace ilyra {

// The key-value store as settings.json: one flat object whose JSON types tell int, float and text apart. A damaged
// file is set aside, and whatever entries could be read of it are kept.
class JsonSettings : public Settings {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  explicit JsonSettings(Files& files);

  bool HasKey(std::string_view key) const override { return values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Writes only when something has changed; after a failed write, the next call tries again.
  void Save() override;

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Returns whether all of the text was understood.
  bool Parse(const std::string& text);
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  Files& files;
  Values values;
  bool hasChanged = false;
};

}  // namespace ilyra
