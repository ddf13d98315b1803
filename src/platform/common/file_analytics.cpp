#include "platform/common/file_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/common/file_operations.h"

namespace ilyra {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxReportBytes = 16 << 10;
constexpr mode_t kPrivateMode = 0600;

void Append(const fs::path& file, Ticks now, Json entry) {
  entry["time"] = ToUnixSeconds(now);
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) {
    error = CreatePrivateFolder(file.parent_path());
  } else if (size + line.size() > FileAnalytics::kMaxFileBytes) {
    fs::rename(file, file.string() + ".old", error);
  }
  if (error) return;
  // The player's alone, like the rest of the data folder, also when an earlier version made it for everyone to read.
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kPrivateMode);
  if (descriptor < 0) return;
  fchmod(descriptor, kPrivateMode);
  [[maybe_unused]] const ssize_t written = write(descriptor, line.data(), line.size());
  close(descriptor);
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
