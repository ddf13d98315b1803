/*
 * Declares the two app ids as fields and logs a fixed line for each notification.
 */
#include "game/services/social/cross_platform_push_notification_controller.h"

#include "engine/core/log.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(CrossPlatformPushNotificationController) {
  FIELD(iosAppId);
  FIELD(androidAppId);
}

// The arguments are ignored, so no message text reaches the log.
void CrossPlatformPushNotificationController::HandleNotification(
    std::string_view /*message*/, const std::map<std::string, std::string>& /*additionalData*/, bool /*isActive*/) {
  Log::Info("A push notification arrived");
}

}  // namespace ilyra
