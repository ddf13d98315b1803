/*
 * Drives the two loading screens: one switches to plain white and fades away over five seconds,
 * the other shows start-up progress. The fade ends by handing the screen back to the scene
 * manager, which closes it.
 */
#include "game/framework/scenes/loading_screens.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/framework/scenes/scene_manager.h"

namespace ilyra {

ILYRA_DECLARE(LoadingUI) {
  FIELD(bgWhite);
  FIELD(aniIlyra);
  FIELD(aniLoading);
}

void LoadingUI::ED_Setup() {
  aniIlyra->SetActive(false);
  aniLoading->SetActive(false);
  bgWhite->SetActive(true);
}

void LoadingUI::CloseEdLoading() {
  constexpr float kFadeTime = 5;
  Tween::Alpha(*baseCanvasGroup, 0, kFadeTime).OnComplete({&SceneManager::instance(), &SceneManager::CloseLoadingUI});
}

ILYRA_DECLARE(FirstLoadingUI) {
  FIELD(imgBar);
  OPTIONAL_FIELD(textPercent);
}

void FirstLoadingUI::UpdateLoadingValue(float value) {
  imgBar->fillAmount = Clamp01(value);
  // The percentage is cut, not rounded: 0.759 shows as "75%".
  if (textPercent) textPercent->text = fmt::format("{}%", static_cast<int>(value * 100));
}

}  // namespace ilyra
