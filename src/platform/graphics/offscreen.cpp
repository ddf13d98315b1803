/*
 * Draws into a texture with SDL's offscreen video driver and copies the pixels back. The hidden
 * window exists only to carry the OpenGL renderer. SetSize makes a texture the render target, and
 * Read takes its pixels from there.
 */
#include "platform/graphics/offscreen.h"

namespace ilyra {
namespace {

SdlVideo StartVideo() {
  // Nobody reads SDL's events here, so it must not turn signals into them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SdlVideo("offscreen");
}

SdlWindow CreateHiddenWindow() {
  SdlWindow window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  if (!window) ThrowSdlError("Nothing can be drawn offscreen");
  return window;
}

}  // namespace

// The members start in the order of their declaration and end in reverse, as the window needs the
// video driver and the SDL renderer needs the window.
Offscreen::Offscreen(const ImageStore& images)
    : video(StartVideo()),
      window(CreateHiddenWindow()),
      sdl(CreateOpenGlRenderer(window.get(), false)),
      renderer(sdl.get(), images) {}

void Offscreen::SetSize(PixelSize size) {
  target = CreateTexture(sdl.get(), SDL_TEXTUREACCESS_TARGET, size);
  SDL_SetRenderTarget(sdl.get(), target.get());
  renderer.SetOutputSize(size);
}

Bitmap Offscreen::Read(PixelSize size) const {
  Bitmap bitmap(size);
  const SDL_Rect area{0, 0, size.x, size.y};
  if (SDL_RenderReadPixels(sdl.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch()) != 0) {
    ThrowSdlError("The frame could not be read back");
  }
  return bitmap;
}

}  // namespace ilyra
