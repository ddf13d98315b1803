#pragma once

#include "engine/host/device.h"
#include "platform/common/configuration.h"
#include "platform/desktop/window.h"

namespace ilyra {

class DesktopDevice : public Device {
 public:
  DesktopDevice(Window& window, const Configuration& config);

  const DeviceFacts& facts() const override { return deviceFacts; }
  // With no remote service configured, all that the game talks to is on this computer and so always in reach.
  Reachability GetReachability() const override;
  // A window does not turn; the orientation is only remembered.
  ScreenOrientation GetOrientation() const override { return orientation; }
  void SetOrientation(ScreenOrientation newOrientation) override { orientation = newOrientation; }
  // Web and mail addresses only.
  void OpenUrl(std::string_view url) override;
  void SetTextInput(std::optional<Rect> field) override { window.SetTextInput(field); }
  std::string GetConfig(std::string_view key, std::string_view fallback) const override {
    return config.Get(key, fallback);
  }

 private:
  Window& window;
  const Configuration& config;
  const DeviceFacts deviceFacts;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};

}  // namespace ilyra
