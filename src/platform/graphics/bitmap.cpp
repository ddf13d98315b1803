#include "platform/graphics/bitmap.h"

namespace ilyra {

void Bitmap::MakeGrey() {
  for (uint32_t& pixel : pixels) {
    const uint32_t brightness = (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
    pixel = (pixel & 0xFF000000) | brightness * 0x010101;
  }
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(size + 2);
  padded.content = {content.min + 1.0f, content.max + 1.0f};
  uint32_t* out = padded.pixels.data();
  for (int y = -1; y <= size.y; ++y) {
    const uint32_t* row = &pixels[static_cast<size_t>(std::clamp(y, 0, size.y - 1)) * size.x];
    *out++ = row[0];
    out = std::copy_n(row, size.x, out);
    *out++ = row[size.x - 1];
  }
  return padded;
}

}  // namespace ilyra
