#pragma once

#include "engine/render/visual.h"

namespace ilyra {

// Fades, disables or lets taps through a whole subtree. A subtree that is faded out still takes taps.
class CanvasGroup : public Visual {
  ILYRA_COMPONENT(CanvasGroup, Visual);

 public:
  void Affect(Appearance& appearance) const override;

  float alpha = 1;
  // Multiplies every colour in the subtree.
  Color tint;
  bool grey = false;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips the subtree to its object's rectangle, which is taken to be upright.
class Mask : public Visual {
  ILYRA_COMPONENT(Mask, Visual);

 public:
  void Affect(Appearance& appearance) const override { appearance.clip = appearance.VisibleBounds(); }
};

}  // namespace ilyra
