#pragma once

#include <filesystem>

#include "engine/host/analytics.h"
#include "engine/host/clock.h"

namespace ilyra {

// Keeps events in analytics.log and crash reports in crashes.log, one JSON object a line; nothing leaves the machine.
// A full file becomes "<name>.old" in place of the one before, so the two never pass twice the limit.
class FileAnalytics : public Analytics {
 public:
  static constexpr size_t kMaxFileBytes = 256 << 10;

  FileAnalytics(std::filesystem::path folder, const Clock& clock) : folder(std::move(folder)), clock(clock) {}

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetCurrentScreen(std::string_view name) override { screen = name; }
  void LogCrash(std::string_view report) override;

 private:
  std::filesystem::path folder;
  const Clock& clock;
  std::string screen;
};

}  // namespace ilyra
