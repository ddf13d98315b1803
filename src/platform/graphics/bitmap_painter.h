#pragma once

#include <cairo.h>

#include "platform/common/owned_handle.h"
#include "platform/graphics/bitmap.h"

namespace ilyra {

using CairoContext = OwnedHandle<cairo_t, cairo_destroy>;
using CairoSurface = OwnedHandle<cairo_surface_t, cairo_surface_destroy>;

// A cairo context that paints straight into the bitmap, which must outlive it.
CairoContext PaintInto(Bitmap& bitmap);

}  // namespace ilyra
