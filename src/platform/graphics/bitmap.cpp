/*
 * Passes over a whole bitmap that turn it grey, find the rows with something in them, or copy it
 * with a border.
 */
#include "platform/graphics/bitmap.h"

namespace ilyra {

void Bitmap::MakeGrey() {
  for (uint32_t& pixel : pixels) {
    // The weights add up to 256, so the shift brings white back to 255. As no colour exceeds its
    // opacity, neither does the brightness, and the pixel stays validly multiplied.
    const uint32_t brightness = (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
    pixel = (pixel & 0xFF000000) | brightness * 0x010101;
  }
}

void Bitmap::FindShownRows() {
  const auto isShown = [](uint32_t pixel) { return pixel != 0; };
  // Whole rows before the first shown pixel: at a width of 10, index 37 gives 3.
  const auto blankAbove = (std::find_if(pixels.begin(), pixels.end(), isShown) - pixels.begin()) / size.x;
  const auto blankBelow = (std::find_if(pixels.rbegin(), pixels.rend(), isShown) - pixels.rbegin()) / size.x;
  // Filtering reaches into the next row, and further when the image is drawn small.
  constexpr int kReach = 2;
  // With content from 0 to 100, 10 blank rows above and 20 below give 8 to 82, so 0.08 to 0.82.
  // Without blank rows the range passes 0 and 1 slightly.
  shownRows = (Vec2(blankAbove - kReach, size.y - blankBelow + kReach) - content.min.y) / content.size().y;
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(size + 2);
  padded.content = {content.min + 1.0f, content.max + 1.0f};
  padded.shownRows = shownRows;
  uint32_t* out = padded.pixels.data();
  for (int y = -1; y <= size.y; ++y) {
    // Clamping makes rows -1 and size.y repeat the first and last, so the bitmap needs at least
    // one pixel.
    const uint32_t* row = &pixels[static_cast<size_t>(std::clamp(y, 0, size.y - 1)) * size.x];
    *out++ = row[0];
    out = std::copy_n(row, size.x, out);
    *out++ = row[size.x - 1];
  }
  return padded;
}

}  // namespace ilyra
