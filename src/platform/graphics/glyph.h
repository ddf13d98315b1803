#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "engine/host/fonts.h"
#include "platform/graphics/image_store.h"

namespace ilyra {

// The outline of one character, from the pen's place on the baseline with y down.
struct GlyphShape {
  // The font size that `path` and `ink` are given at.
  static constexpr float kSize = 128;

  std::shared_ptr<cairo_path_t> path;
  Rect ink;
};

// One character of a typeface, with the images that have been made of it. Measures are for a font size of 1.
class Glyph {
 public:
  bool IsBlank() const { return shape.ink.IsEmpty(); }
  // The character's images, placed for a pen at the origin on the baseline.
  const PlacedGlyph& Images(ImageStore& store, const FontStyle& style, bool italic);

  GlyphShape shape;
  float advance = 0;
  // How far its baseline lies below the middle of the line.
  float drop = 0;
  bool isLatin = false;
  bool isMissing = false;

 private:
  struct Look {
    float size;
    float outline;
    bool italic;
    PlacedGlyph images;
  };
  std::vector<Look> looks;
};

}  // namespace ilyra
