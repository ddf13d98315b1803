#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace ilyra {

using PixelSize = glm::ivec2;

// Rows from top to bottom of 0xAARRGGBB pixels, whose colours are multiplied by their opacity.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(PixelSize size)
      : size(size), content{{0, 0}, size}, pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {}

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
  int pitch() const { return size.x * static_cast<int>(sizeof(uint32_t)); }

  void MakeGrey();
  // Narrows `shownRows` to those that are not wholly transparent.
  void FindShownRows();
  // A copy with the outermost pixels repeated once all round, so that filtering at the edge never reaches a neighbour
  // in an atlas.
  Bitmap Padded() const;

  PixelSize size{0, 0};
  // Where the image's own box lies in the bitmap, in pixels from the top left corner.
  Rect content;
  // From the top of the image (0) to its bottom (1): outside these there is nothing to draw.
  Vec2 shownRows{0, 1};
  std::vector<uint32_t> pixels;
};

}  // namespace ilyra
