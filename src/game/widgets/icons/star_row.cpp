#include "game/widgets/icons/star_row.h"

#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(StarRow) {
  FIELD(count);
  FIELD(total);
  FIELD(align);
  FIELD(star);
  FIELD(emptyStar);
}

void StarRow::Draw(DrawList& list, const Appearance& appearance) const {
  const int shown = std::max(count, total);
  if (!star || !emptyStar || shown <= 0) return;
  const Rect& box = appearance.rect;
  const float side = box.size().y, gaps = static_cast<float>(shown - 1);
  const float pitch = shown > 1 ? std::min(side, (box.size().x - side) / gaps) : 0;
  Vec2 corner = box.min + Vec2((box.size().x - side - pitch * gaps) * align, 0);
  for (int i = 0; i < shown; ++i, corner.x += pitch) {
    list.AddRect(appearance.transform, {corner, corner + side},
                 {.image = (i < count ? star : emptyStar)->image, .grey = appearance.grey}, color * appearance.tint);
  }
}

}  // namespace ilyra
