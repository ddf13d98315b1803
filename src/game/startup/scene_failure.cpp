#include "game/startup/scene_failure.h"

#include <set>

#include "engine/scene/application.h"
#include "engine/scene/service.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

// The scenes that failed to load in this run.
struct BrokenScenes : Service<BrokenScenes> {
  std::set<std::string> names;
};

void Ask(const std::string& sceneName) {
  SceneManager& scenes = SceneManager::instance();
  const bool isHome = sceneName == SceneManager::SCENE_NAME_HOME_TOP;
  const std::string wayOn = isHome ? SceneManager::SCENE_NAME_BATTLE : SceneManager::SCENE_NAME_HOME_TOP;
  const Callback<> quit{&scenes, [] { Application::Quit(); }};
  // The back key must not leave the player under no screen at all.
  const Callback<> askAgain{&scenes, [sceneName] { Ask(sceneName); }};
  if (BrokenScenes::instance().names.contains(wayOn)) {
    return OpenInfoDialog({.title = L("COMMONUI_SCENE_FAILED"),
                           .desc = L("COMMONUI_SCENE_FAILED_ONLY_QUIT"),
                           .onYes = quit,
                           .onDismissed = askAgain,
                           .yesText = L("COMMONUI_SCENE_FAILED_BTN_QUIT")});
  }
  OpenInfoDialog({.title = L("COMMONUI_SCENE_FAILED"),
                  .desc = L(isHome ? "COMMONUI_SCENE_FAILED_TO_BATTLE" : "COMMONUI_SCENE_FAILED_TO_HOME"),
                  .onYes = {&scenes, [wayOn] { StartRoutine(SceneManager::instance().CoverAndChangeScene(wayOn)); }},
                  .onNo = quit,
                  .onDismissed = askAgain,
                  .yesText = L(isHome ? "COMMONUI_SCENE_FAILED_BTN_BATTLE" : "COMMONUI_SCENE_FAILED_BTN_HOME"),
                  .noText = L("COMMONUI_SCENE_FAILED_BTN_QUIT")});
}

}  // namespace

void OfferWayOnFromBrokenScene(const std::string& sceneName) {
  Log::Warning("The player is offered a way on from the scene {}, which could not be loaded", sceneName);
  BrokenScenes::instance().names.insert(sceneName);
  SceneManager::instance().CloseLoadingUI();
  Ask(sceneName);
}

}  // namespace ilyra
