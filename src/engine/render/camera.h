#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/visual.h"

namespace ilyra {

// Shows its layers with its own object in the centre of the canvas, so moving or shaking that object moves the view.
// A layer that no active camera lists is not drawn. Layer 0 needs none: it is fixed to the canvas, over all cameras.
class Camera : public Component {
  ILYRA_COMPONENT(Camera, Component);

 public:
  // The active cameras, lowest depth first and the earliest made first among equals.
  static std::vector<Camera*> All();
  // The same into a list that keeps its room from frame to frame.
  static void CollectActive(std::vector<Camera*>& into);
  // Where an object's pivot is on the canvas, whichever layer it is on; and the way back.
  static Vec2 CanvasPosition(const Object& object);
  static Vec2 CanvasToWorld(Vec2 canvas, int layer);

  // From the world to the canvas.
  Affine View() const;

  std::vector<int> layers{1};
  // Higher depths are drawn over lower ones.
  int depth = 0;
  float zoom = 1;
  // The radius by which this camera's picture, and all under it, is blurred.
  float blur = 0;

 private:
  void Awake() override;
};

// Draws its object at its own position on the canvas, wherever its ancestors and its camera are: a sky, say.
class PinnedToView : public Visual {
  ILYRA_COMPONENT(PinnedToView, Visual);

 public:
  void Affect(Appearance& appearance) const override;
};

}  // namespace ilyra
