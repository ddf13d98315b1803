#pragma once

#include "engine/render/graphic.h"
#include "engine/scene/asset.h"

namespace ilyra {

// A row of stars as high as its object. They overlap when the object is too narrow for them.
class StarRow : public Graphic {
  ILYRA_COMPONENT(StarRow, Graphic);

 public:
  void Draw(DrawList& list, const Appearance& appearance) const override;

  int count = 0;
  // The row is filled up to this many with empty stars.
  int total = 0;
  // 0 is left, 1 right.
  float align = 0.5f;

 private:
  PictureRef star;
  PictureRef emptyStar;
};

}  // namespace ilyra
