#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"

namespace ilyra {

enum class Reachability { None, Carrier, LocalNetwork };
ILYRA_ENUM(ScreenOrientation, Portrait, Landscape);

struct DeviceFacts {
  std::string uniqueId;
  std::string model;
  std::string operatingSystem;
  // The system's language and region: "ja_JP".
  std::string locale;
  std::string applicationId;
  std::string applicationVersion;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual const DeviceFacts& facts() const = 0;
  virtual Reachability GetReachability() const = 0;
  virtual ScreenOrientation GetOrientation() const = 0;
  virtual void SetOrientation(ScreenOrientation orientation) = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  // Takes typed text for a field at that place on the canvas, or with nothing stops taking it.
  virtual void SetTextInput(std::optional<Rect> field) = 0;
  // An entry of the configuration file, or the fallback.
  virtual std::string GetConfig(std::string_view key, std::string_view fallback = {}) const = 0;
};

}  // namespace ilyra
