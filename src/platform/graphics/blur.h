#pragma once

#include <vector>

#include "platform/graphics/sdl.h"

namespace ilyra {

// Blurs a picture by halving it several times and doubling it again, which needs no shader and little time.
class Blur {
 public:
  Blur(SDL_Renderer* renderer, PixelSize size);

  PixelSize size() const { return fullSize; }
  // The render target that holds the picture.
  SDL_Texture* picture() const { return levels.front().get(); }
  // Blurs the picture by about `radius` pixels and leaves it as the render target.
  void Apply(float radius);

 private:
  void Copy(size_t from, size_t to, float opacity);

  SDL_Renderer* renderer;
  PixelSize fullSize;
  // Each half the size of the one before.
  std::vector<SdlTexture> levels;
};

}  // namespace ilyra
