/*
 * Shows a step by fading the overlay in above the game's own screens and hooking a listener onto
 * the button that the step is about. Setup clears what the last step left and starts a routine
 * that finds the target, limits the other buttons if asked to, places text and arrow and then
 * watches the target. Fading out or closing stops that routine. The recorded button states outlive
 * a step, so that several guided steps in a row still give back what was there before the first.
 */
#include "game/story/tutorial/tutorial_ui.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

// A target on a screen that is still being loaded gets this long to turn up.
constexpr float kTargetPatience = 1.5f;
// Keeps a tap that was meant for the last step from landing on this one.
constexpr float kSettleTime = 0.2f;
constexpr float kFadeOutTime = 0.2f;
constexpr float kRestoreTime = 0.3f;
constexpr float kMaxWindowWidth = kCanvasSize.x - 16;

}  // namespace

ILYRA_DECLARE(TutorialUI) {
  FIELD(imgBlock);
  FIELD(tutoText);
  FIELD(rectBg);
  FIELD(bgSize);
  FIELD(rectArrow);
  FIELD(canvasGroup);
  FIELD(tutoBtn);
  FIELD(fadeTime);
  FIELD(defaultBgWidth);
  FIELD(defaultBgHeight);
  FIELD(rotateZ);
  FIELD(tweenAdd);
  FIELD(tweenTime);
  FIELD(uiPosAdd);
}

void TutorialUI::Setup(const TutorialData* row, bool disableOthers, Callback<> onClick) {
  // Has to come before m_cb is replaced, because the old listener is removed by its value.
  ReleaseTarget();
  rectArrow->object().SetActive(false);
  object().SetAsLastSibling();
  tutoData = row;
  disableBtn = disableOthers;
  isPassedOver = false;
  // Drops the PassOver listener that a broken step may have left.
  tutoBtn->onClick.RemoveAllListeners();
  // The row may name this very button as its target, and it must be active then for FindTarget to
  // find it.
  tutoBtn->object().SetActive(row && row->targetname == tutoBtn->object().name);
  m_cb = std::move(onClick);
  showing = StartRoutine(ShowStep());
}

Routine TutorialUI::ShowStep() {
  const bool needsTarget = tutoData && !tutoData->targetname.empty();
  if (needsTarget && co_await UntilOrTimeout([this] { return FindTarget(); }, kTargetPatience)) {
    targetBtn = FindTarget();
    WarnIfAmbiguous();
    if (m_cb) targetBtn->onClick.AddListener(m_cb);
    co_await NextFrame();
    // The guided step before this one may have left the button disabled.
    SetTargetBtnActive(true);
  }
  if (disableBtn) DisableOtherButtons();
  ShowText();
  UpdateArrow();
  const auto isBroken = [this, needsTarget] {
    return !tutoData || (needsTarget && !(targetBtn && targetBtn->object().IsActiveInHierarchy()));
  };
  // Noted before the fade, so that a step that is broken from the start is offered the way on
  // once, not twice.
  const bool wasBroken = isBroken();
  if (wasBroken) OfferWayOn();

  // The click that ended the last step may have asked for a screen that arrives only now, and would cover this one.
  Tween::Cancel(canvasGroup->object());
  Tween::Alpha(*canvasGroup, 1, fadeTime);
  // With the default fadeTime this lasts 0.2 + 0.2 = 0.4 seconds. If BlockTaps was called, taps
  // stay blocked until it is over.
  for (const double end = Time::time() + fadeTime + kSettleTime; Time::time() < end;) {
    co_await NextFrame();
    object().SetAsLastSibling();
  }
  imgBlock->raycastTarget = false;

  if (wasBroken || !needsTarget) co_return;
  // Waits for as long as the target stays active. If the step ends first, ReleaseTarget kills the
  // routine here.
  co_await Until(isBroken);
  OfferWayOn();
}

Button* TutorialUI::FindTarget() const {
  Object* target = Object::FindActive(tutoData->targetname);
  return target ? target->GetComponentInChildren<Button>() : nullptr;
}

void TutorialUI::WarnIfAmbiguous() const {
  const auto isNamedSo = [this](const Button* button) { return button->object().name == tutoData->targetname; };
  const auto buttons = Object::FindAllComponents<Button>();
  if (const auto count = std::ranges::count_if(buttons, isNamedSo); count > 1) {
    Log::Warning("Tutorial step {} points at the first of {} buttons named \"{}\"", tutoData->id, count,
                 tutoData->targetname);
  }
}

void TutorialUI::ShowText() {
  tutoText->text = tutoData ? ReplaceAll(tutoData->text, "\\n", "\n") : "";
  Object& label = tutoText->object();
  // A text 200.3 wide gets a label of 201 and, with the default margin of 140, a window of 341.
  // The cap keeps the window at least 16 narrower than the canvas.
  label.size.x = std::min(std::ceil(tutoText->PreferredWidth()), kMaxWindowWidth - defaultBgWidth);
  label.size.y = tutoText->text.empty() ? 0 : tutoText->PreferredHeight();
  bgSize->size = label.size + Vec2(defaultBgWidth, defaultBgHeight);
}

void TutorialUI::UpdateArrow() {
  if (!tutoData) return;
  const Vec2 offset = std::exchange(uiPosAdd, {0, 0});
  const Vec2 rest = tutoData->arrowPosition + offset;
  Object& arrow = rectArrow->object();
  rectBg->position = tutoData->windowsPosition + offset;
  arrow.position = rest;

  // The picture points down.
  using enum TutorialTable::ArrowType;
  const auto direction = tutoData->arrow;
  const bool isSideways = direction == left || direction == right;
  arrow.rotation = isSideways ? rotateZ : 0;
  if (!isSideways && direction != up && direction != down) return;
  rectArrow->flipX = isSideways;
  rectArrow->flipY = direction == up || direction == left;
  arrow.SetActive(true);
  const Vec2 bounce = isSideways ? Vec2(tweenAdd, 0) : Vec2(0, direction == up ? tweenAdd : -tweenAdd);
  Tween::Cancel(arrow);
  Tween::Move(arrow, rest + bounce, tweenTime).WithEase(Ease::inOutCubic).PingPong();
}

void TutorialUI::OfferWayOn() {
  if (tutoData) Log::Warning("Tutorial step {} has no button \"{}\" to point at", tutoData->id, tutoData->targetname);
  // Undoes what DisableOtherButtons did, which may have reached tutoBtn itself.
  RestoreButtons();
  rectArrow->object().SetActive(false);
  tutoBtn->object().SetActive(true);
  tutoBtn->onClick.AddListener({this, &TutorialUI::PassOver});
}

Routine TutorialUI::UnactiveTutorialStep(bool onlyChangeCanvas) {
  ReleaseTarget();
  isPassedOver = false;
  Tween::Cancel(canvasGroup->object());
  Tween::Alpha(*canvasGroup, 0, kFadeOutTime);
  tutoText->text.clear();
  Tween::Cancel(rectArrow->object());
  rectArrow->object().SetActive(false);
  // The fade goes on by itself, and the disabled buttons stay so for the next guided step.
  if (onlyChangeCanvas) co_return;
  RestoreButtons();
  // Longer than the fade of 0.2 seconds, so the old step is gone when the caller goes on.
  co_await Seconds(kRestoreTime);
}

void TutorialUI::OnCloseTutorialUI() {
  RestoreButtons();
  ReleaseTarget();
  OnClickCloseBtn();
}

void TutorialUI::SetTargetBtnActive(bool active) {
  if (targetBtn) targetBtn->interactable = active;
}

void TutorialUI::ReleaseTarget() {
  // Killed first, so that it can't take a new target or offer the way on afterwards.
  showing.Kill();
  if (targetBtn) targetBtn->onClick.RemoveListener(m_cb);
  targetBtn = nullptr;
}

void TutorialUI::DisableOtherButtons() {
  for (Button* button : Object::FindAllComponents<Button>()) {
    if (button == targetBtn) continue;
    const bool isRecorded =
        std::ranges::any_of(DictInteractableBtn, [button](const auto& entry) { return entry.first == button; });
    // Only the first state is kept. At a second guided step the button is already off because of
    // the overlay, and recording that would leave it disabled after RestoreButtons.
    if (!isRecorded) DictInteractableBtn.emplace_back(button, button->interactable);
    button->interactable = false;
  }
}

void TutorialUI::RestoreButtons() {
  for (const auto& [button, wasInteractable] : std::exchange(DictInteractableBtn, {})) {
    if (button) button->interactable = wasInteractable;
  }
}

}  // namespace ilyra
