#pragma once

#include "engine/render/graphic.h"
#include "engine/scene/asset.h"

namespace ilyra {

// A flipbook for barriers: loops through a picture's grid of frames, left to right and top to bottom.
class BarrierMeshAnim final : public Graphic {
  ILYRA_COMPONENT(BarrierMeshAnim, Graphic);

 public:
  void Draw(DrawList& list, const Appearance& appearance) const override;
  // The part of the picture that is shown now, from its top left corner.
  Rect CurrentCell() const;

 private:
  void OnEnable() override { timer = 0; }
  void Update() override;

  PictureRef picture;
  // Used up the first time it is shown.
  float delay = 0.5f;
  int uvX = 4;
  int uvY = 4;
  // In frames a second.
  int animSpeed = 16;
  float timer = 0;
};

}  // namespace ilyra
