#pragma once

#include "engine/render/graphic.h"
#include "engine/scene/asset.h"

namespace ilyra {

// A picture at its own size, centred on its object and repeated sideways as far as can be seen.
class EndlessPicture : public Graphic {
  ILYRA_COMPONENT(EndlessPicture, Graphic);

 public:
  void Draw(DrawList& list, const Appearance& appearance) const override;

  PictureRef picture;
};

}  // namespace ilyra
