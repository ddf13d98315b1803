#include "platform/graphics/screenshots.h"

#include <fmt/core.h>

#include "platform/graphics/bitmap_painter.h"
#include "platform/graphics/renderer.h"

namespace ilyra {
namespace {

SdlWindow CreateHiddenWindow() {
  SdlWindow window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!window) ThrowSdlError("Nothing can be drawn offscreen");
  return window;
}

}  // namespace

struct Screenshots::Offscreen {
  explicit Offscreen(const ImageStore& images) : renderer(sdl.get(), images) {}

  SdlVideo video{"offscreen"};
  SdlWindow window = CreateHiddenWindow();
  SdlRenderer sdl = CreateOpenGlRenderer(window.get(), false);
  Renderer renderer;
};

Screenshots::Screenshots(const ImageStore& images) : images(images) {}
Screenshots::~Screenshots() = default;

Bitmap Screenshots::Take(const DrawList& list, PixelSize size) {
  if (!offscreen) {
    // Nobody reads SDL's events here, so it must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    offscreen = std::make_unique<Offscreen>(images);
  }
  SDL_Renderer* sdl = offscreen->sdl.get();
  const SdlTexture target = CreateTexture(sdl, SDL_TEXTUREACCESS_TARGET, size);
  SDL_SetRenderTarget(sdl, target.get());
  offscreen->renderer.SetOutputSize(size);
  offscreen->renderer.DrawComplete(list);

  Bitmap bitmap(size);
  if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch()) != 0) {
    ThrowSdlError("The frame could not be read back");
  }
  return bitmap;
}

void Screenshots::Save(const DrawList& list, const std::filesystem::path& png, PixelSize size) {
  Bitmap bitmap = Take(list, size);
  const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(PaintInto(bitmap).get()), png.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("{} could not be written: {}", png.string(), cairo_status_to_string(status)));
  }
}

int Screenshots::drawCalls() const { return offscreen ? offscreen->renderer.drawCalls() : 0; }

}  // namespace ilyra
