/*
 * Adds the service components to the registry it is given, one call for each type.
 */
#include "game/services/services_components.h"

#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/services/developer/ui_handler.h"
#include "game/services/ilyra_login_manager.h"
#include "game/services/social/cross_platform_push_notification_controller.h"
#include "game/services/social/facebook_manager.h"

namespace ilyra {

// Keeps no state of its own. A further component of these services needs its header included above
// and its own line here.
void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<AdsManager>();
  registry.Add<CrossPlatformPushNotificationController>();
  registry.Add<FacebookManager>();
  registry.Add<IlyraAnalyticsManager>();
  registry.Add<IlyraLoginManager>();
  registry.Add<UIHandler>();
}

}  // namespace ilyra
