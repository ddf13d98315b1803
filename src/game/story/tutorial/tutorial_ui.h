#pragma once

#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/data/tables/tutorial_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The overlay that shows one tutorial step at a time: a text window, a bouncing arrow, and a listener on the real
// button that the step is about. It can disable every other button, and gives them their states back afterwards.
//
// It never traps the player. A step without a row, or whose target is missing or goes away, blocks nothing and offers
// the overlay's own button as the way on.
class TutorialUI : public IlyraUIBase {
  ILYRA_COMPONENT(TutorialUI, IlyraUIBase);

 public:
  // `onClick` hears the clicks on the row's target. The row may be null.
  void Setup(const TutorialData* row, bool disableBtn, Callback<> onClick);
  // Fades the step out. Unless `onlyChangeCanvas`, the disabled buttons come back too.
  Routine UnactiveTutorialStep(bool onlyChangeCanvas);
  void OnCloseTutorialUI();
  void SetTargetBtnActive(bool active);
  void UpdateArrow();
  // Until the next step has appeared. A screen that opens meanwhile lies above the overlay and can be used.
  void BlockTaps() { imgBlock->raycastTarget = true; }
  // Whether the player has taken the way on that a broken step offers.
  bool IsPassedOver() const { return isPassedOver; }

 private:
  Routine ShowStep();
  // The target's name must be unique among the active objects.
  Button* FindTarget() const;
  void WarnIfAmbiguous() const;
  void ShowText();
  void OfferWayOn();
  void PassOver() { isPassedOver = true; }
  void ReleaseTarget();
  void DisableOtherButtons();
  void RestoreButtons();

  Ref<Image> imgBlock;
  Ref<Text> tutoText;
  Ref<Object> rectBg;
  Ref<Object> bgSize;
  Ref<Image> rectArrow;
  Ref<CanvasGroup> canvasGroup;
  Ref<Button> tutoBtn;

  float fadeTime = 0.2f;
  // The window's margins around its text.
  float defaultBgWidth = 140;
  float defaultBgHeight = 89;
  float rotateZ = 90;
  // The arrow's bounce.
  float tweenAdd = 20;
  float tweenTime = 0.8f;
  // Added to the positions of the next step only.
  Vec2 uiPosAdd{0, 0};

  const TutorialData* tutoData = nullptr;
  Ref<Button> targetBtn;
  bool disableBtn = false;
  bool isPassedOver = false;
  Callback<> m_cb;
  // The buttons that the overlay has disabled, with the state that each had.
  std::vector<std::pair<Ref<Button>, bool>> DictInteractableBtn;
  RoutineHandle showing;
};

}  // namespace ilyra
