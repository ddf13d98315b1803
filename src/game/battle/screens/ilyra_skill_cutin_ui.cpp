/*
 * Two overlay screens that close themselves through UIManager. The cut-in has two ways out, its
 * clip's finish event and a timer. The camera veil is used in two calls on the same instance: the
 * first collects and hides the cameras, the second shows those again and closes the screen.
 */
#include "game/battle/screens/ilyra_skill_cutin_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {

ILYRA_DECLARE(IlyraSkillCutinUI) { HANDLER(OnAnimCutinFinish); }

ILYRA_DECLARE(CameraFadeUI) { FIELD(canvasGroup); }

void IlyraSkillCutinUI::Start() {
  object().SetAsFirstSibling();
  StartRoutine(CloseLater());
}

Routine IlyraSkillCutinUI::CloseLater() {
  co_await Seconds(kLongest);
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::NONE);
}

void IlyraSkillCutinUI::OnAnimCutinFinish() { UIManager::instance().CloseUI(&object(), {}, TransferEffect::NONE); }

void CameraFadeUI::Setup(bool enableAllCamera, bool fadeEffect, Callback<> onFinished) {
  if (enableAllCamera) {
    for (const Ref<Object>& camera : listCamera) {
      // The list dates from the hiding call, and a camera may have been destroyed since.
      if (camera) camera->SetActive(true);
    }
    if (fadeEffect && canvasGroup) {
      canvasGroup->alpha = 1;
      Tween::Alpha(*canvasGroup, 0, kFadeSeconds).OnComplete({this, [this, onFinished] {
                                                                CloseAndFinish(onFinished);
                                                              }});
    } else {
      // Without a fade everything happens at once, so the callback runs before Setup returns.
      if (canvasGroup) canvasGroup->alpha = 0;
      CloseAndFinish(onFinished);
    }
    return;
  }
  if (fadeEffect && canvasGroup) {
    // The cameras go off only once the veil is opaque, so the player does not see them vanish.
    Tween::Alpha(*canvasGroup, 1, kFadeSeconds).OnComplete({this, [this, onFinished] { HideCameras(onFinished); }});
  } else {
    if (canvasGroup) canvasGroup->alpha = 1;
    HideCameras(onFinished);
  }
}

void CameraFadeUI::HideCameras(const Callback<>& onFinished) {
  // Dropping the old entries keeps a repeated hide from listing cameras twice.
  listCamera.clear();
  for (Object* camera : Object::FindAllWithTag("BattleCamera")) {
    listCamera.emplace_back(camera);
    camera->SetActive(false);
  }
  if (onFinished) onFinished();
}

void CameraFadeUI::CloseAndFinish(const Callback<>& onFinished) {
  UIManager::instance().CloseUI(&object(), {}, TransferEffect::FADE);
  if (onFinished) onFinished();
}

}  // namespace ilyra
