/*
 * Writes one line to the recorder for each request to the video, notification and analytics
 * services. Movies and notifications end there, while analytics calls go on to the real service
 * with their arguments unchanged.
 */
#include "platform/headless/recording_services.h"

#include <filesystem>

namespace ilyra {

void RecordingVideo::PlayFullScreen(const AssetFile& movie, const MovieFraming& /*framing*/) {
  // Folder and extension are dropped, so "Movies/intro.mp4" gives "movie intro".
  recorder.Record("movie {}", std::filesystem::path(movie.name).stem().string());
}

void RecordingNotifications::Schedule(int64_t delaySeconds, std::string_view /*title*/, std::string_view text) {
  recorder.Record("notify {} {}", delaySeconds, text);
}

void RecordingNotifications::CancelAll() { recorder.Record("cancel notifications"); }

void RecordingAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::string line(name);
  for (const AnalyticsParameter& parameter : parameters) {
    // The value may be one of several types, and the generic lambda formats whichever it holds. An
    // event "level_up" with a parameter "level" of 3 becomes "analytics level_up level=3".
    std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
  }
  recorder.Record("analytics {}", line);
  real.LogEvent(name, parameters);
}

void RecordingAnalytics::SetCurrentScreen(std::string_view name) {
  recorder.Record("screen {}", name);
  real.SetCurrentScreen(name);
}

void RecordingAnalytics::LogCrash(std::string_view report) {
  recorder.Record("crash {}", report);
  real.LogCrash(report);
}

// The locale is the one fact left to the caller; fixed values for the rest keep runs alike.
RecordingDevice::RecordingDevice(HostRecorder& recorder, const Configuration& config, std::string locale)
    : deviceFacts{.uniqueId = "0123456789abcdef0123456789abcdef",
                  .model = "headless",
                  .operatingSystem = "Linux",
                  .locale = std::move(locale),
                  .applicationId = "ilyra",
                  .applicationVersion = ILYRA_VERSION},
      recorder(recorder),
      config(config) {}

}  // namespace ilyra
