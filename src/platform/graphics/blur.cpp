/*
 * Draws a picture down a chain of shrinking render targets and back up to the first, the radius
 * deciding how far down it goes.
 */
#include "platform/graphics/blur.h"

namespace ilyra {
namespace {

constexpr int kMostHalvings = 6;

}  // namespace

Blur::Blur(SDL_Renderer* renderer, PixelSize size) : renderer(renderer), fullSize(size) {
  // Rounding up keeps every level at one pixel or more: 5, 3, 2, 1, 1.
  for (int i = 0; i <= kMostHalvings; ++i, size = (size + 1) / 2) {
    levels.push_back(CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, size));
  }
}

void Blur::Apply(float radius) {
  // A radius of 3 takes log2(4) = 2 halvings; from 63 on it stays at 6.
  const float halvings = std::min(std::log2(1 + radius), static_cast<float>(kMostHalvings));
  const auto deepest = static_cast<size_t>(std::ceil(halvings));
  for (size_t level = 0; level < deepest; ++level) Copy(level, level + 1, 1);
  // The last halving counts only in part, so that a growing radius blurs smoothly.
  const float lastShare = 1 - (static_cast<float>(deepest) - halvings);
  // For a radius of 2, halvings is 1.58 and deepest 2, so level 2 is laid over level 1 at 58%.
  // Level 1 still holds its picture from the way down, which shows through for the rest.
  for (size_t level = deepest; level > 0; --level) Copy(level, level - 1, level == deepest ? lastShare : 1);
}

void Blur::Copy(size_t from, size_t to, float opacity) {
  SDL_Texture* source = levels[from].get();
  SDL_SetRenderTarget(renderer, levels[to].get());
  // An opaque copy replaces the target outright, while a partial one has to blend with what is
  // there.
  SDL_SetTextureBlendMode(source, opacity < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(source, static_cast<Uint8>(std::lround(opacity * 255)));
  SDL_RenderCopy(renderer, source, nullptr, nullptr);
}

}  // namespace ilyra
