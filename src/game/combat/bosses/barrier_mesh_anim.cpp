/*
 * Turns running time into a cell of the picture's grid and draws that cell, tinted.
 */
#include "game/combat/bosses/barrier_mesh_anim.h"

#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BarrierMeshAnim) {
  FIELD(picture);
  FIELD(delay);
  FIELD(uvX);
  FIELD(uvY);
  FIELD(animSpeed);
}

void BarrierMeshAnim::Update() {
  if (delay > 0) {
    delay -= Time::deltaTime();
  } else {
    timer += Time::deltaTime();
  }
}

Rect BarrierMeshAnim::CurrentCell() const {
  // At least 1 each, so that nothing below divides by zero.
  const int columns = std::max(1, uvX), rows = std::max(1, uvY);
  // With a 4 by 4 grid at 16 frames a second, 1.3 s gives 20, which wraps to frame 4: column 0,
  // row 1.
  const int frame = Saturate<int>(timer * static_cast<float>(animSpeed)) % (columns * rows);
  const Vec2 grid(columns, rows), cell(frame % columns, frame / columns);
  return {cell / grid, (cell + 1.0f) / grid};
}

void BarrierMeshAnim::Draw(DrawList& list, const Appearance& appearance) const {
  if (!picture) return;
  list.AddRect(appearance.transform, appearance.rect, {.image = picture->image}, color * appearance.tint,
               CurrentCell());
}

}  // namespace ilyra
