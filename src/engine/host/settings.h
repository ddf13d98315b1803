#pragma once

#include <string>
#include <string_view>

namespace ilyra {

// The key-value store. A key that is missing or holds another type reads as the fallback. Changes reach the disk on
// `Save`, which the engine also calls when the game is paused and when it quits.
class Settings {
 public:
  virtual ~Settings() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;
};

}  // namespace ilyra
