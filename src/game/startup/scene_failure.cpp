#include "game/startup/scene_failure.h"

#include <set>

#include "engine/scene/application.h"
#include "engine/scene/service.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/save_notice.h"

namespace ilyra {
namespace {

// The scenes that failed to load in this run.
struct BrokenScenes : Service<BrokenScenes> {
  std::set<std::string> names;
};

// Quitting is one of the answers: while the disk refuses the record, it loses what was played since the last save that
// worked. The change that failed has just tried to save.
std::string WithQuitWarning(std::string_view textId) {
  return L(textId) + (SaveNotice::IsFailing() ? "\n" + L("COMMONUI_QUIT_UNSAVED") : "");
}

void Ask(const std::string& sceneName) {
  SceneManager& scenes = SceneManager::instance();
  const bool isHome = sceneName == SceneManager::SCENE_NAME_HOME_TOP;
  const std::string wayOn = isHome ? SceneManager::SCENE_NAME_BATTLE : SceneManager::SCENE_NAME_HOME_TOP;
  const Callback<> quit{&scenes, [] { Application::Quit(); }};
  // The back key must not leave the player under no screen at all.
  const Callback<> askAgain{&scenes, [sceneName] { Ask(sceneName); }};
  // Without the boot, which loads the tables, neither the home nor the battle can be played.
  if (sceneName == "Bootup" || BrokenScenes::instance().names.contains(wayOn)) {
    return OpenInfoDialog({.title = L("COMMONUI_SCENE_FAILED"),
                           .desc = WithQuitWarning("COMMONUI_SCENE_FAILED_ONLY_QUIT"),
                           .onYes = quit,
                           .onDismissed = askAgain,
                           .yesText = L("COMMONUI_SCENE_FAILED_BTN_QUIT")});
  }
  OpenInfoDialog({.title = L("COMMONUI_SCENE_FAILED"),
                  .desc = WithQuitWarning(isHome ? "COMMONUI_SCENE_FAILED_TO_BATTLE" : "COMMONUI_SCENE_FAILED_TO_HOME"),
                  .onYes = {&scenes, [wayOn] { StartRoutine(SceneManager::instance().CoverAndChangeScene(wayOn)); }},
                  .onNo = quit,
                  .onDismissed = askAgain,
                  .yesText = L(isHome ? "COMMONUI_SCENE_FAILED_BTN_BATTLE" : "COMMONUI_SCENE_FAILED_BTN_HOME"),
                  .noText = L("COMMONUI_SCENE_FAILED_BTN_QUIT")});
}

// A boot that fails comes before the texts are loaded: the question waits for them.
Routine AskInWords(std::string sceneName) {
  const LocalizationManager& texts = LocalizationManager::instance();
  co_await Until([&texts] { return texts.IsInitialized || texts.hasFailed; });
  Ask(sceneName);
}

}  // namespace

void OfferWayOnFromBrokenScene(const std::string& sceneName) {
  Log::Warning("The player is offered a way on from the scene {}, which could not be loaded", sceneName);
  BrokenScenes::instance().names.insert(sceneName);
  SceneManager::instance().CloseLoadingUI();
  StartRoutine(AskInWords(sceneName));
}

}  // namespace ilyra
