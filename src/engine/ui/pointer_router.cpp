/*
 * Follows each pointer from press to lift through an entry keyed by its id. Begin records the
 * control found, Move may turn the press into a drag, and End closes it with a release and perhaps
 * a click. The stage is collected anew before each hit test, since earlier handlers may have
 * changed it. Route expects to run once a frame, as it resets the limits on presses and clicks.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/object.h"

namespace ilyra {
namespace {

// A finger that wobbles less than this is still tapping.
constexpr float kDragThreshold = 12;

template <class Accept>
Control* NearestControl(const Object* object, Accept accept) {
  // Disabled controls are passed over, and the search goes on above them.
  for (; object; object = object->parent()) {
    auto* control = object->GetComponent<Control>();
    if (control && control->IsActiveAndEnabled() && accept(*control)) return control;
  }
  return nullptr;
}

Vec2 ToLocal(const Control& control, Vec2 canvas) {
  const Object& object = control.object();
  return object.WorldTransform().Inverse().Point(Camera::CanvasToWorld(canvas, object.EffectiveLayer()));
}

}  // namespace

Control* PointerRouter::ControlAt(const Stage& stage, Vec2 point) {
  const StageItem* hit = stage.HitTest(point);
  return hit ? NearestControl(&hit->visual->object(), [](const Control&) { return true; }) : nullptr;
}

void PointerRouter::Route(const Input& input, Stage& stage) {
  pressedThisFrame.clear();
  hasClickedThisFrame = false;
  for (const Pointer& event : input.pointerEvents()) {
    // Guarded one by one, so a failing handler doesn't cost the other pointers their events.
    Guarded("a control", [&] {
      if (event.phase == PointerPhase::Began) return Begin(event, stage);
      // A cancelled pointer passes no stage, which rules out a click.
      if (event.phase != PointerPhase::Moved) return End(event, event.phase == PointerPhase::Ended ? &stage : nullptr);
      if (const auto press = presses.find(event.id); press != presses.end()) Move(press->second, event.position);
    });
  }
  if (input.wheel() == Vec2(0, 0)) return;
  stage.Collect();
  if (const Control* under = ControlAt(stage, Input::PointerPosition())) {
    // The test itself delivers the wheel: the climb stops at the first control that uses it.
    NearestControl(&under->object(), [&](Control& c) { return c.IsInteractable() && c.OnWheel(input.wheel()); });
  }
}

void PointerRouter::CancelAll() {
  while (!presses.empty()) Guarded("a control", [&] { End({presses.begin()->first}, nullptr); });
}

void PointerRouter::Begin(const Pointer& pointer, Stage& stage) {
  // A press still open under this id is closed first, without a click.
  End(pointer, nullptr);
  stage.Collect();
  Control* control = ControlAt(stage, pointer.position);
  if (!control) return;
  const bool isPressed =
      control->IsInteractable() && !hasClickedThisFrame && std::ranges::count(pressedThisFrame, control) == 0;
  if (isPressed) pressedThisFrame.push_back(control);
  // Stored before the handler runs, so the press gets its release even if that fails. The origin
  // is kept for a press that isn't taken too, so a drag from a disabled button can still scroll
  // the view around it.
  presses[pointer.id] = {control, isPressed ? control : nullptr, nullptr, pointer.position, pointer.position};
  if (isPressed) control->OnPointerDown(ToLocal(*control, pointer.position));
}

void PointerRouter::Move(Press& press, Vec2 position) {
  const Vec2 travel = position - press.start;
  // Measured from the start: (8, 8) is about 11.3 and still a tap, (9, 9) about 12.7 and a drag.
  // If no control wants it, the next move asks again.
  if (!press.dragged && press.origin && Length(travel) > kDragThreshold) {
    press.dragged = NearestControl(&press.origin->object(),
                                   [&](const Control& c) { return c.IsInteractable() && c.WantsDrag(travel); });
    // With no pressed control left, End can't make a click of it.
    if (press.dragged && press.pressed) std::exchange(press.pressed, nullptr)->OnPointerUp();
  }
  // Kept up to date before a drag too, so its first step covers just the latest move and not the
  // whole threshold.
  const Vec2 previous = std::exchange(press.last, position);
  if (!press.dragged) return;
  const Vec2 point = ToLocal(*press.dragged, position);
  press.dragged->OnDrag(point, point - ToLocal(*press.dragged, previous));
}

void PointerRouter::End(const Pointer& pointer, Stage* stageForClick) {
  // Taken out before any handler runs, so CancelAll gets shorter each round even when a handler
  // fails.
  const auto entry = presses.extract(pointer.id);
  if (!entry) return;
  const Press& press = entry.mapped();
  if (press.dragged) press.dragged->OnDragEnd();
  if (!press.pressed) return;

  if (stageForClick) stageForClick->Collect();
  // Settled before the release handlers, which may change what is under the pointer.
  const bool isClick = stageForClick && ControlAt(*stageForClick, pointer.position) == press.pressed;
  press.pressed->OnPointerUp();
  // Asked again, because a release handler may have switched the control off.
  if (!isClick || !press.pressed->IsInteractable()) return;
  // Set before the handler, so it holds even if that fails.
  hasClickedThisFrame = true;
  press.pressed->OnClick();
}

}  // namespace ilyra
