/*
 * Draws one picture side by side, finding the tiles in sight by taking the clip rectangle back
 * into the object's space.
 */
#include "engine/render/endless_picture.h"

#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(EndlessPicture) { FIELD(picture); }

void EndlessPicture::Draw(DrawList& list, const Appearance& appearance) const {
  constexpr long kMaxTiles = 64;
  if (!picture) return;
  const Vec2 size = picture->size;
  const Rect seen = appearance.transform.Inverse().Bounds(appearance.clip);
  // Tile n is centred n widths along, so rounding finds the tile under an edge: at a width of 100,
  // an edge at -260 gives tile -3, which covers -350 to -250.
  const long first = std::lround(seen.min.x / size.x);
  const long last = std::min(std::lround(seen.max.x / size.x), first + kMaxTiles);
  for (long tile = first; tile <= last; ++tile) {
    list.AddRect(appearance.transform, Rect::Around({static_cast<float>(tile) * size.x, 0}, size),
                 {.image = picture->image, .grey = appearance.grey}, color * appearance.tint);
  }
}

}  // namespace ilyra
