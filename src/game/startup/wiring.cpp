/*
 * Fills function slots in the application, framework, battle and data layers, so that those can
 * reach the managers and windows of other folders without including them. Game's constructor runs
 * it after the engine is built and before the first scene is loaded. Some slots point straight at
 * a function, while others are lambdas that look up a manager first.
 */
#include "game/startup/wiring.h"

#include "engine/scene/application.h"
#include "game/battle/battle_hooks.h"
#include "game/data/data_hooks.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/framework_hooks.h"
#include "game/home/character/skill_unlock_ui.h"
#include "game/home/realms/realm_ui.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/startup/scene_failure.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/quit_question.h"

namespace ilyra {

void FillHooks() {
  // Closing the window asks first while the latest progress can't be saved.
  Application::current().mayClose = MayCloseWindow;

  // The framework.
  FrameworkHooks::instance().saveRecord = [] { IlyraPlayerData::SaveToStorage(false); };
  // The lambda asks for the manager when the hook is called, not while the hooks are being filled.
  FrameworkHooks::instance().isDoingTutorial = [] { return TutorialManager::instance().IsDoingTutorial(); };
  FrameworkHooks::instance().isDialogPlaying = DialogManager2::IsPlaying;
  FrameworkHooks::instance().onSceneFailed = OfferWayOnFromBrokenScene;

  // The scorer of the ranking trials.
  BattleHooks::instance().isTrialActive = [] { return RankingManager::instance().isActive; };
  // CounterPause and SetCounterPause are separate methods: the first answers a counted wave, the
  // second a pause of the clock.
  BattleHooks::instance().countTrialWave = [] { RankingManager::instance().CounterPause(); };
  BattleHooks::instance().pauseTrialClock = [] { RankingManager::instance().SetCounterPause(); };
  BattleHooks::instance().resumeTrialClock = [] { RankingManager::instance().SetCounterContinue(); };
  BattleHooks::instance().endTrial = [](bool isClear) { RankingManager::instance().UnRegisterEvent(isClear); };

  // The realm window that the battle's realm finder opens.
  BattleHooks::instance().setupRealmWindow = [](IlyraUIBase& window, const std::vector<const RealmData*>& realms,
                                                int shownIndex, int mode) {
    // The hook knows the window only as an IlyraUIBase. One that isn't a RealmUI is left as it is.
    if (auto* realm = dynamic_cast<RealmUI*>(&window)) {
      // The mode comes as a plain int, which keeps RealmUI's enum out of the hook's signature, so
      // the number must be that of an AnimatorState value.
      realm->Setup(realms, shownIndex, static_cast<RealmUI::AnimatorState>(mode));
    }
  };

  // The unlock pop-ups of the heroine's skills and runes.
  DataHooks::instance().announceSkill = SkillUnlockUI::AnnounceSkill;
  DataHooks::instance().announceRune = SkillUnlockUI::AnnounceRune;

  // The outside services.
  DataHooks::instance().logLevelup = IlyraAnalyticsManager::LogLevelup;
  DataHooks::instance().adCooldown = [](std::string_view kind) { return AdsManager::instance().GetTimeSpan(kind); };
}

}  // namespace ilyra
