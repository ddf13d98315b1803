#pragma once

#include <map>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/input.h"

namespace ilyra {

class Stage;

// Turns pointer input into presses, clicks, drags and scrolling on the controls under it. A control takes one press in
// a frame, and once a click has happened no control takes another press in that frame: a press that comes too soon, as
// from a bouncing finger, blocks what is under it and does nothing else. So what the player saw as one tap runs no
// handler twice, nor reaches a button that the click has just uncovered or opened.
class PointerRouter {
 public:
  // The control that a pointer at that place would go to, interactable or not, among the items last collected.
  static Control* ControlAt(const Stage& stage, Vec2 point);

  void Route(const Input& input, Stage& stage);
  // Ends every press and drag without a click.
  void CancelAll();

 private:
  struct Press {
    // What was under the pointer; drags are offered from here upwards.
    Ref<Control> origin;
    Ref<Control> pressed;
    Ref<Control> dragged;
    Vec2 start{0, 0};
    Vec2 last{0, 0};
  };

  void Begin(const Pointer& pointer, Stage& stage);
  static void Move(Press& press, Vec2 position);
  void End(const Pointer& pointer, Stage* stageForClick);

  std::map<int, Press> presses;
  // Only compared, never followed: nothing is freed within a frame.
  std::vector<const Control*> pressedThisFrame;
  bool hasClickedThisFrame = false;
};

}  // namespace ilyra
