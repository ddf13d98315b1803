#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/manager.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// Changes scenes, one at a time, and owns the loading screen that covers a change. The leaving scene opens that screen;
// the arriving one waits until `CurrentLoadingScene` is empty, sets itself up and closes it.
class SceneManager : public Manager<SceneManager> {
  ILYRA_COMPONENT(SceneManager, Component);

 public:
  static constexpr const char* SCENE_NAME_HOME_TOP = "HomeTop";
  static constexpr const char* SCENE_NAME_BATTLE = "Battle";

  using ParamObj = std::vector<std::any>;
  // The progress runs from 0 to 1, or is -1 when the load could not start.
  using LoadingSceneCallback =
      Callback<const std::string& /*sceneName*/, float /*progress*/, bool /*isDone*/, const ParamObj&>;

  // Saves the player record first. A change that is asked for while another runs is logged and dropped.
  void ChangeScene(std::string_view sceneName, LoadingSceneCallback loadingCB = {}, ParamObj paramObj = {});
  // Covers the screen and then changes the scene.
  Routine CoverAndChangeScene(std::string sceneName);

  // These end once the screen is covered; at once if a loading screen is already up.
  Routine StartOpenLoadingUI(bool isFirstLoadingUI);
  Routine StartOpenEdLoadingUI();
  void CloseLoadingUI();
  void CloseEdLoadingUI();
  void UpdateFirstUiLoadingValue(float progress);
  bool IsCovered() const { return currentLoadingUI || isOpeningLoadingUI; }

  const std::string& CurrentLoadingScene() const { return m_currentLoadingScene; }
  const std::string& CurrentSceneName() const { return m_currentSceneName; }
  bool IsEdLoading() const { return isEdLoading; }

 private:
  Routine StartLoadScene(std::string sceneName, LoadingSceneCallback loadingCB, ParamObj paramObj);
  Routine Cover(std::string path, bool isEnding);

  Ref<IlyraUIBase> currentLoadingUI;
  std::string m_currentLoadingScene;
  std::string m_currentSceneName;
  bool isOpeningLoadingUI = false;
  bool isEdLoading = false;
};

}  // namespace ilyra
