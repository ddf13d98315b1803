#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ilyra {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

// Where play events and crash reports go. Nothing here can fail in a way that the game hears of.
class Analytics {
 public:
  static constexpr std::string_view kLevelUpEvent = "level_up";
  static constexpr std::string_view kLevelParameter = "level";

  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // Names the screen that the following events belong to.
  virtual void SetCurrentScreen(std::string_view name) = 0;
  // Writes nothing to the log, so a log listener may call it.
  virtual void LogCrash(std::string_view report) = 0;
};

}  // namespace ilyra
