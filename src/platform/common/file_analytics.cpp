#include "platform/common/file_analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ilyra {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxReportBytes = 16 << 10;

void Append(const fs::path& file, Ticks now, Json entry) {
  entry["time"] = ToUnixSeconds(now);
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) {
    fs::create_directories(file.parent_path(), error);
  } else if (size + line.size() > FileAnalytics::kMaxFileBytes) {
    fs::rename(file, file.string() + ".old", error);
  }
  if (!error) std::ofstream(file, std::ios::app) << line;
}

}  // namespace

void FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  Json entry{{"event", name}};
  if (!screen.empty()) entry["screen"] = screen;
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { entry["parameters"][parameter.name] = value; }, parameter.value);
  }
  Append(folder / "analytics.log", clock.UtcNow(), std::move(entry));
}

void FileAnalytics::LogCrash(std::string_view report) {
  Append(folder / "crashes.log", clock.UtcNow(), {{"report", report.substr(0, kMaxReportBytes)}});
}

}  // namespace ilyra
