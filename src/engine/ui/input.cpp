/*
 * Collects reported input in one batch and hands it over whole when a frame begins, so that what a
 * frame sees doesn't change midway. The list of touches outlives the batches and is brought up to
 * date from each.
 */
#include "engine/ui/input.h"

#include <utility>

namespace ilyra {
namespace {

bool IsDown(const Pointer& pointer) {
  return pointer.phase != PointerPhase::Ended && pointer.phase != PointerPhase::Cancelled;
}

}  // namespace

void Input::CancelPointers() {
  // Events not yet handed over are dropped, so a press among them never reaches the game; only
  // touches it already knows get a cancel.
  incoming.events.clear();
  for (const Pointer& touch : touches) {
    if (IsDown(touch)) incoming.events.push_back({touch.id, touch.position, PointerPhase::Cancelled});
  }
}

bool Input::IsPointerHeld() { return std::ranges::any_of(current().touches, IsDown); }

bool Input::Happened(PointerPhase phase) const { return std::ranges::count(frame.events, phase, &Pointer::phase) > 0; }

void Input::BeginFrame() {
  frame = std::exchange(incoming, {});
  // The flag is cleared only if there is a receiver; otherwise the game sees the key.
  if (backKeyReceiver && std::exchange(frame.back, false)) backKeyReceiver();
  // Lifted touches stay for the frame of their end and go here, in the next.
  std::erase_if(touches, [](const Pointer& touch) { return !IsDown(touch); });
  for (Pointer& touch : touches) touch.phase = PointerPhase::Stationary;

  for (const Pointer& event : frame.events) {
    lastPosition = event.position;
    const auto touch = std::ranges::find(touches, event.id, &Pointer::id);
    if (touch == touches.end()) {
      if (event.phase == PointerPhase::Began) touches.push_back(event);
    } else if (event.phase != PointerPhase::Moved || touch->phase == PointerPhase::Stationary) {
      *touch = event;
    } else if (IsDown(*touch)) {
      // After a Began in the same frame a move changes the position only, so the touch still shows
      // as Began.
      touch->position = event.position;
    }
  }
}

}  // namespace ilyra
