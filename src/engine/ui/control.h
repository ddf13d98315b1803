#pragma once

#include <string>
#include <vector>

#include "engine/render/visual.h"

namespace ilyra {

// A widget that answers the pointer. It takes taps over its object's whole rectangle, with or without a picture, and
// those on any `raycastTarget` below it. One that isn't interactable still blocks what lies under it.
class Control : public Visual {
  ILYRA_COMPONENT(Control, Visual);

 public:
  bool TakesTaps() const override { return true; }
  // Its own flag, and that of every canvas group above it.
  bool IsInteractable() const;
  // "Class.Handler" for all that content has bound to it.
  virtual std::vector<std::string> HandlerNames() const { return {}; }

  // Points are in the object's own space. A press that has begun always ends with `OnPointerUp`, before any click.
  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerUp() {}
  virtual void OnClick() {}

  // A drag goes to the nearest control at or above the pressed one that wants its direction, and ends the press.
  virtual bool WantsDrag(Vec2 /*movement*/) const { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
  virtual void OnDragEnd() {}
  // Tells whether it made use of the wheel.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  bool interactable = true;
};

}  // namespace ilyra
