/*
 * Gathers a frame's quads in order and cuts them into spans, opening a new span only where the
 * clip or the blur changes. There must be a last span to look at, which is why Clear leaves one
 * behind.
 */
#include "engine/render/draw_list.h"

namespace ilyra {

void DrawList::Clear() {
  quadList.clear();
  spanList.assign(1, Span{});
}

void DrawList::SetClip(const Rect& clip) {
  if (clip != spanList.back().clip) SpanStartingHere().clip = clip;
}

void DrawList::BlurDrawn(float radius) { SpanStartingHere().blurBehind = radius; }

void DrawList::AddRect(const Affine& transform, const Rect& box, const Paint& paint, Color color, const Rect& uv) {
  const Vec2 topLeft = transform.Point({box.min.x, box.max.y});
  const Vec2 across = transform.x * (box.max.x - box.min.x);
  // Negative, since y is up and the corners run from the top left round to the bottom left.
  const Vec2 down = transform.y * (box.min.y - box.max.y);
  quadList.push_back({{{{topLeft, uv.min, color},
                        {topLeft + across, {uv.max.x, uv.min.y}, color},
                        {topLeft + across + down, uv.max, color},
                        {topLeft + down, {uv.min.x, uv.max.y}, color}}},
                      paint});
}

DrawList::Span& DrawList::SpanStartingHere() {
  // A span with no quads yet is reused, so two clip changes in a row make one span. A new span
  // takes over the clip but not the blur.
  if (spanList.back().first != quadList.size()) spanList.push_back({quadList.size(), spanList.back().clip});
  return spanList.back();
}

}  // namespace ilyra
