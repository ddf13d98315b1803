#pragma once

#include "platform/graphics/renderer.h"

namespace ilyra {

// A renderer that draws into memory and needs no display. Failures are thrown as `std::runtime_error`.
class Offscreen {
 public:
  explicit Offscreen(const ImageStore& images);

  // Must come before the first frame.
  void SetSize(PixelSize size);
  // That much of what has been drawn, from the top left corner.
  Bitmap Read(PixelSize size) const;
  SDL_Renderer* sdlRenderer() const { return sdl.get(); }

 private:
  SdlVideo video;
  SdlWindow window;
  SdlRenderer sdl;
  SdlTexture target;

 public:
  Renderer renderer;
};

}  // namespace ilyra
