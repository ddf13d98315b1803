#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ilyra {

// The receiver for remote push notifications. No push service is connected to it at present.
class CrossPlatformPushNotificationController : public Component {
  ILYRA_COMPONENT(CrossPlatformPushNotificationController, Component);

 public:
  static void HandleNotification(std::string_view message, const std::map<std::string, std::string>& additionalData,
                                 bool isActive);

  // The game's ids at the push service.
  std::string iosAppId;
  std::string androidAppId;
};

}  // namespace ilyra
