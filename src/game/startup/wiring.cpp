#include "game/startup/wiring.h"

#include "game/data/data_hooks.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/framework_hooks.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {

void FillHooks() {
  // The framework.
  FrameworkHooks::instance().saveRecord = [] { IlyraPlayerData::SaveToStorage(false); };
  FrameworkHooks::instance().isDoingTutorial = [] { return TutorialManager::instance().IsDoingTutorial(); };
  FrameworkHooks::instance().isDialogPlaying = DialogManager2::IsPlaying;

  // The outside services.
  DataHooks::instance().logLevelup = IlyraAnalyticsManager::LogLevelup;
  DataHooks::instance().adCooldown = [](std::string_view kind) { return AdsManager::instance().GetTimeSpan(kind); };
}

}  // namespace ilyra
