/*
 * Watches the pointer and turns swipes and closed loops into skill button events. The pointer
 * handlers open and close the window in which a swipe may count, while the path for loops is
 * sampled whenever the pointer is held, wherever the press began. Both end in
 * SimulateClickSkillButton, which also closes the swipe window.
 */
#include "game/combat/hud/gesture_input.h"

#include <utility>

#include "engine/host/host.h"
#include "engine/scene/application.h"
#include "engine/scene/declare.h"
#include "engine/ui/input.h"

namespace ilyra {
namespace {

// A squared distance.
constexpr float TRIGGER_THRESHOLD = 130000;
constexpr float kSampleSpacing = 10;

}  // namespace

ILYRA_DECLARE(GestureInput) {
  OPTIONAL_FIELD(trail);
  HANDLER(OnPointerDown);
  HANDLER(OnPointerUp);
}

void GestureInput::Start() {
  events.Add(EventID::SettingsGesture, this, &Self::OnSettingsGesture);
  SetEnabled(host().settings.GetInt(kSettingsKey, 1) == 1);
}

void GestureInput::OnPointerDown() {
  touchState = TouchState::DOWN;
  isPressOnField = true;
  touchPositionStart = touchPositionPrev = Input::PointerPosition();
}

void GestureInput::OnPointerUp() {
  touchState = TouchState::UP;
  isPressOnField = false;
}

void GestureInput::SimulateClickSkillButton(int index) {
  touchState = TouchState::UP;
  SendEvent(EventID::GestureInput, index);
}

bool GestureInput::CheckIsOverThreshold() {
  const Vec2 now = Input::PointerPosition(), moved = now - std::exchange(touchPositionPrev, now);
  // The limit is the square of about 360.6: a leap of 300 by 200 gives 90000 + 40000 and just
  // counts.
  if (moved.x * moved.x + moved.y * moved.y < TRIGGER_THRESHOLD) return false;
  touchPositionStart = now;
  return true;
}

void GestureInput::Update() {
  if (Input::Touches().size() > 1) {
    // A second finger cancels the swipe until the next press, and the loop so far with it.
    touchState = TouchState::UP;
    return ResetPath();
  }
  SamplePath();
  if (trail && isPressOnField) trail->Extend(Input::PointerPosition());

  std::optional<Gesture> gesture;
  if (IsGestureDone()) {
    gesture = Gesture::Loop;
  } else if (touchState == TouchState::DOWN) {
    gesture = FindSwipe(touchPositionStart, Input::PointerPosition());
  }
  if (gesture) SimulateClickSkillButton(static_cast<int>(*gesture));
}

void GestureInput::SamplePath() {
  if (!Input::IsPointerHeld()) return ResetPath();
  const Vec2 point = Input::PointerPosition();
  // Points closer than this are dropped, so a resting finger's jitter isn't taken for a turn back.
  if (gestureDetector.empty() || Length(point - gestureDetector.back()) > kSampleSpacing) {
    gestureDetector.push_back(point);
  }
}

void GestureInput::ResetPath() {
  gestureDetector.clear();
  gestureCount = 0;
}

bool GestureInput::IsGestureDone() {
  const PathShape shape = ClassifyPath(gestureDetector, kCanvasSize);
  if (shape == PathShape::TurnsBack) ResetPath();
  if (shape != PathShape::Loop) return false;
  // Only the points go, as ResetPath would also zero the count. The next loop needs a whole new
  // path.
  gestureDetector.clear();
  ++gestureCount;
  return true;
}

}  // namespace ilyra
