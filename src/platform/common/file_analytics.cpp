#include "platform/common/file_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "platform/common/file_operations.h"

namespace ilyra {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxReportBytes = 16 << 10;
constexpr mode_t kPrivateMode = 0600;

// A symbolic link, which the game never makes, is not followed, and anything but a regular file is not written. Nor is
// a log with a second name, which the game never gives one either: it may be a file of anyone's, elsewhere; that fails
// with EMLINK, so that it is moved aside as a link is.
int OpenLog(const fs::path& file) {
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateMode);
  struct stat facts {};
  if (descriptor >= 0 && (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_nlink > 1)) {
    const int refusal = S_ISREG(facts.st_mode) && facts.st_nlink > 1 ? EMLINK : EINVAL;
    close(descriptor);
    errno = refusal;
    return -1;
  }
  return descriptor;
}

// A file that is full, or a link or a second name in its place, goes to the one name kept for the older events; a link
// is moved there itself, and what it leads to is left as it is.
void Append(const fs::path& file, Ticks now, Json entry) {
  entry["time"] = ToUnixSeconds(now);
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (CreatePrivateFolder(file.parent_path())) return;
  const fs::path older = file.string() + ".old";
  int descriptor = OpenLog(file);
  struct stat facts {};
  const bool isFull = descriptor >= 0 && fstat(descriptor, &facts) == 0 &&
                      static_cast<uintmax_t>(facts.st_size) + line.size() > FileAnalytics::kMaxFileBytes;
  if (isFull || (descriptor < 0 && (errno == ELOOP || errno == EMLINK))) {
    if (descriptor >= 0) close(descriptor);
    std::error_code error;
    fs::rename(file, older, error);
    descriptor = error ? -1 : OpenLog(file);
  }
  if (descriptor < 0) return;
  // The player's alone, like the rest of the data folder, also when an earlier version made it for everyone to read.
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
