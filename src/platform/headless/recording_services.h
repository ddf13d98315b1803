// The small facilities of the headless host, which do little but record that they were asked.
#pragma once

#include "engine/host/analytics.h"
#include "engine/host/device.h"
#include "engine/host/notifications.h"
#include "engine/host/video.h"
#include "platform/common/configuration.h"
#include "platform/headless/host_recorder.h"

namespace ilyra {

// Playing returns at once, since nothing is shown, and the framing leaves no trace in the record.
class RecordingVideo : public Video {
 public:
  explicit RecordingVideo(HostRecorder& recorder) : recorder(recorder) {}

  void PlayFullScreen(const AssetFile& movie, const MovieFraming& framing) override;

 private:
  HostRecorder& recorder;
};

// Keeps no list of what is scheduled. Cancelling adds a line of its own and leaves the earlier
// "notify" lines in the record.
class RecordingNotifications : public Notifications {
 public:
  explicit RecordingNotifications(HostRecorder& recorder) : recorder(recorder) {}

  void Schedule(int64_t delaySeconds, std::string_view title, std::string_view text) override;
  void CancelAll() override;

 private:
  HostRecorder& recorder;
};

// Also passes everything on to the real one.
class RecordingAnalytics : public Analytics {
 public:
  RecordingAnalytics(HostRecorder& recorder, Analytics& real) : recorder(recorder), real(real) {}

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetCurrentScreen(std::string_view name) override;
  void LogCrash(std::string_view report) override;

 private:
  HostRecorder& recorder;
  // Not owned, so it must outlive this object. `HeadlessHost` sees to that by declaring its common
  // facilities before the recorders.
  Analytics& real;
};

// The same device on every machine. Tests may change its public fields.
class RecordingDevice : public Device {
 public:
  RecordingDevice(HostRecorder& recorder, const Configuration& config, std::string locale);

  const DeviceFacts& facts() const override { return deviceFacts; }
  Reachability GetReachability() const override { return reachability; }
  ScreenOrientation GetOrientation() const override { return orientation; }
  // Takes effect at once, and `GetOrientation` returns the new value from then on. Nothing is
  // recorded.
  void SetOrientation(ScreenOrientation newOrientation) override { orientation = newOrientation; }
  void OpenUrl(std::string_view url) override { recorder.Record("url {}", url); }
  // Keeps the latest field for a test to look at; no value means that no field was given.
  void SetTextInput(std::optional<Rect> field) override { textInput = field; }
  // Asks the configuration on each call and caches nothing here.
  std::string GetConfig(std::string_view key, std::string_view fallback) const override {
    return config.Get(key, fallback);
  }

  DeviceFacts deviceFacts;
  // Read afresh by each `GetReachability` call, so a test can change it in the middle of a run.
  Reachability reachability = Reachability::LocalNetwork;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  std::optional<Rect> textInput;

 private:
  HostRecorder& recorder;
  const Configuration& config;
};

}  // namespace ilyra
