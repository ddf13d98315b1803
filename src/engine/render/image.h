#pragma once

#include "engine/core/enum_names.h"
#include "engine/render/graphic.h"
#include "engine/scene/asset.h"

namespace ilyra {

struct Paint;

// Where a partly filled image starts: at one edge, or at twelve o'clock going round.
ILYRA_ENUM(FillMethod, left, right, bottom, top, clockwise, anticlockwise);

// A picture stretched over its object's rectangle, nine-sliced if the picture has a border. With no picture it draws
// nothing, unless it is `solid`.
class Image : public Graphic {
  ILYRA_COMPONENT(Image, Graphic);

 public:
  void Draw(DrawList& list, const Appearance& appearance) const override;

  PictureRef picture;
  // Fills the rectangle with the colour when there is no picture.
  bool solid = false;
  // Fits the picture inside the rectangle without distorting it.
  bool preserveAspect = false;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::left;
  bool flipX = false;
  bool flipY = false;
  bool grey = false;
  bool additive = false;
  // Slides the picture left by that many of its widths, wrapping round.
  float scroll = 0;

 protected:
  virtual Rect Box(const Appearance& appearance) const;
};

// An image that is always as large as its picture, placed by its object's pivot.
class Sprite : public Image {
  ILYRA_COMPONENT(Sprite, Image);

 private:
  Rect Box(const Appearance& appearance) const override;
};

}  // namespace ilyra
