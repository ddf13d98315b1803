/*
 * Runs scene changes one at a time and opens and closes the screen that hides them. A change holds
 * `m_currentLoadingScene` from the request until the load is over, and a routine reports its
 * progress each frame. `Cover` opens a loading screen and stores it in `currentLoadingUI`, from
 * which the closing methods take it.
 */
#include "game/framework/scenes/scene_manager.h"

#include "engine/scene/declare.h"
#include "engine/scene/scenes.h"
#include "game/framework/framework_hooks.h"
#include "game/framework/scenes/loading_screens.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {
namespace {

constexpr const char* kFirstLoadingScreen = "UI/ui_firstloading";
constexpr const char* kLoadingScreen = "UI/ui_loading";
constexpr float kLoadingScreenSettleTime = 0.6f;

}  // namespace

ILYRA_DECLARE(SceneManager) {}

void SceneManager::ChangeScene(std::string_view sceneName, LoadingSceneCallback loadingCB, ParamObj paramObj) {
  // Comes before the check, so the record is saved even when the change is then dropped.
  FrameworkHooks::instance().saveRecord();
  if (!m_currentLoadingScene.empty()) return Log::Error("ChangeScene: m_currentLoadingScene={}", m_currentLoadingScene);
  Log::Info("ChangeScene: sceneName={}", sceneName);
  m_currentLoadingScene = sceneName;
  StartRoutine(StartLoadScene(m_currentLoadingScene, std::move(loadingCB), std::move(paramObj)));
}

Routine SceneManager::CoverAndChangeScene(std::string sceneName) {
  co_await StartOpenLoadingUI(false);
  ChangeScene(sceneName);
}

Routine SceneManager::StartLoadScene(std::string sceneName, LoadingSceneCallback loadingCB, ParamObj paramObj) {
  const auto load = Scenes::current().LoadAsync(sceneName);
  while (load && !load->isDone) {
    loadingCB(sceneName, load->progress, false, paramObj);
    co_await NextFrame();
  }
  if (load) m_currentSceneName = sceneName;
  // Cleared before the last report, so that its callback can already ask for another change. A
  // load that could not start reports -1 and leaves `m_currentSceneName` as it was.
  m_currentLoadingScene.clear();
  loadingCB(sceneName, load ? 1 : -1, true, paramObj);
  if (!load) FrameworkHooks::instance().onSceneFailed(sceneName);
}

Routine SceneManager::StartOpenLoadingUI(bool isFirstLoadingUI) {
  return Cover(isFirstLoadingUI ? kFirstLoadingScreen : kLoadingScreen, false);
}

Routine SceneManager::StartOpenEdLoadingUI() { return Cover(kLoadingScreen, true); }

// The screen is taken in a callback, so that it is known even if the routine that asked for it has ended meanwhile.
Routine SceneManager::Cover(std::string path, bool isEnding) {
  if (IsCovered()) co_return;
  if (isEnding) isEdLoading = true;
  // Must be set before `OpenUI`: a cached screen can arrive within that call, and setting the flag
  // afterwards would leave the wait below without an end.
  isOpeningLoadingUI = true;
  UIManager::instance().OpenUI<IlyraUIBase>(path, {this, [this, isEnding](IlyraUIBase* screen) {
                                                     if (auto* loading = dynamic_cast<LoadingUI*>(screen);
                                                         loading && isEnding)
                                                       loading->ED_Setup();
                                                     // The screen is stored before the flag falls, so
                                                     // `IsCovered` holds without a gap. If the screen
                                                     // failed to load, null is stored, the wait ends and
                                                     // the settling time is skipped.
                                                     currentLoadingUI = screen;
                                                     isOpeningLoadingUI = false;
                                                   }});
  co_await Until([this] { return !isOpeningLoadingUI; });
  if (currentLoadingUI) co_await Seconds(kLoadingScreenSettleTime);
}

void SceneManager::CloseLoadingUI() {
  // The reference is emptied first, so a repeated call does nothing and `IsCovered` is already
  // false while the screen fades out.
  if (const Ref<IlyraUIBase> screen = std::exchange(currentLoadingUI, nullptr)) {
    UIManager::instance().CloseUI(&screen->object(), {}, TransferEffect::FADE);
  }
}

void SceneManager::CloseEdLoadingUI() {
  isEdLoading = false;
  // A `LoadingUI` fades by itself and calls `CloseLoadingUI` at the end. Until then it stays in
  // `currentLoadingUI`, so the game still counts as covered, although `IsEdLoading` is already
  // false.
  if (auto* loading = dynamic_cast<LoadingUI*>(currentLoadingUI.get())) return loading->CloseEdLoading();
  CloseLoadingUI();
}

void SceneManager::UpdateFirstUiLoadingValue(float progress) {
  if (auto* first = dynamic_cast<FirstLoadingUI*>(currentLoadingUI.get())) first->UpdateLoadingValue(progress);
}

}  // namespace ilyra
