#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace ilyra {

class DrawList;

// How an object appears in this frame, with all that its ancestors have contributed.
struct Appearance {
  // From the object's own space to the canvas.
  Affine transform;
  Rect rect;
  Rect clip = kCanvasRect;
  // Multiplies every colour, opacity included.
  Color tint;
  bool grey = false;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The part of the object's rectangle that is on the screen.
  Rect VisibleBounds() const { return transform.Bounds(rect).Intersect(clip); }
};

// A component that takes part in drawing or hit testing.
class Visual : public Component {
  ILYRA_COMPONENT(Visual, Component);

 public:
  Visual() { visual = this; }

  // Changes the appearance of its own object and of those below it.
  virtual void Affect(Appearance&) const {}
  virtual void Draw(DrawList&, const Appearance&) const {}
  // Whether a pointer inside the object's rectangle stops here.
  virtual bool TakesTaps() const { return false; }
};

}  // namespace ilyra
