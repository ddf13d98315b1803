/*
 * Draws frames into an Offscreen that is made at the first Take and reused by later ones. Take
 * sets the size, draws once the images are complete and then reads the pixels back; Save writes
 * that bitmap as a PNG file.
 */
#include "platform/graphics/screenshots.h"

#include <fmt/core.h>

#include "platform/graphics/bitmap_painter.h"
#include "platform/graphics/offscreen.h"

namespace ilyra {

Screenshots::Screenshots(const ImageStore& images) : images(images) {}
Screenshots::~Screenshots() = default;

Bitmap Screenshots::Take(const DrawList& list, PixelSize size) {
  if (!offscreen) offscreen = std::make_unique<Offscreen>(images);
  offscreen->SetSize(size);
  offscreen->renderer.DrawComplete(list);
  return offscreen->Read(size);
}

void Screenshots::Save(const DrawList& list, const std::filesystem::path& png, PixelSize size) {
  SavePng(Take(list, size), png);
}

void Screenshots::SavePng(Bitmap bitmap, const std::filesystem::path& png) {
  // The temporary context keeps its surface alive until this whole statement ends, so the surface
  // still exists while it is written.
  const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(PaintInto(bitmap).get()), png.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("{} could not be written: {}", png.string(), cairo_status_to_string(status)));
  }
}

int Screenshots::drawCalls() const { return offscreen ? offscreen->renderer.drawCalls() : 0; }

}  // namespace ilyra
