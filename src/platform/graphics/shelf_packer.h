#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace ilyra {

// Hands out and takes back rectangles of an area, side by side on shelves that each hold one range of heights.
class ShelfPacker {
 public:
  explicit ShelfPacker(PixelSize area) : area(area) {}

  // The top left corner of a free rectangle of that size, or nothing when there is no room.
  std::optional<PixelSize> Take(PixelSize size);
  void GiveBack(PixelSize corner, PixelSize size);

 private:
  struct Gap {
    int left;
    int width;
  };
  struct Shelf {
    int top;
    int height;
    // From left to right, and never touching each other.
    std::vector<Gap> gaps;
  };

  bool IsEmpty(const Shelf& shelf) const { return shelf.gaps.size() == 1 && shelf.gaps[0].width == area.x; }
  void JoinEmptyShelves();

  PixelSize area;
  // From top to bottom, covering the whole area.
  std::vector<Shelf> shelves{{0, area.y, {{0, area.x}}}};
};

}  // namespace ilyra
