/*
 * Lets cairo paint on a bitmap's own memory without a copy, as both hold 32-bit pixels multiplied
 * by their opacity.
 */
#include "platform/graphics/bitmap_painter.h"

namespace ilyra {

CairoContext PaintInto(Bitmap& bitmap) {
  const CairoSurface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                                                 bitmap.pitch()));
  // The context holds its own reference to the surface, which therefore outlives the handle here.
  return CairoContext(cairo_create(surface.get()));
}

}  // namespace ilyra
