#pragma once

#include <SDL_rect.h>

#include "platform/graphics/bitmap.h"

namespace ilyra {

// The largest rectangle with the proportions of `content` in the middle of `output`.
inline SDL_Rect FitInto(PixelSize output, Vec2 content) {
  const float scale = std::min(static_cast<float>(output.x) / content.x, static_cast<float>(output.y) / content.y);
  const int width = std::max(1, static_cast<int>(std::lround(content.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(content.y * scale)));
  return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

// The smallest rectangle with the proportions of `content` that covers `output`, centred on it.
inline SDL_Rect FillWith(PixelSize output, Vec2 content) {
  const float scale = std::max(static_cast<float>(output.x) / content.x, static_cast<float>(output.y) / content.y);
  const int width = std::max(1, static_cast<int>(std::lround(content.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(content.y * scale)));
  return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

// Where the canvas lies in a window of some size, whose origin is its top left corner with y down.
class Letterbox {
 public:
  explicit Letterbox(PixelSize output)
      : area(FitInto(output, kCanvasSize)),
        half(Vec2(area.w, area.h) / 2.0f),
        scale(Vec2(area.w, -area.h) / kCanvasSize) {}

  // Pixels to a canvas unit.
  float density() const { return -scale.y; }
  // From the top left corner of `area`.
  Vec2 ToArea(Vec2 canvas) const { return {half.x + canvas.x * scale.x, half.y + canvas.y * scale.y}; }
  SDL_Rect ToArea(const Rect& canvas) const {
    const Vec2 topLeft = ToArea(Vec2(canvas.min.x, canvas.max.y)) + 0.5f;
    const Vec2 bottomRight = ToArea(Vec2(canvas.max.x, canvas.min.y)) + 0.5f;
    const PixelSize corner(topLeft);
    const PixelSize size = PixelSize(bottomRight) - corner;
    return {corner.x, corner.y, size.x, size.y};
  }
  Vec2 ToCanvas(Vec2 window) const { return (window - Vec2(area.x, area.y) - half) / scale; }

  SDL_Rect area;

 private:
  Vec2 half;
  Vec2 scale;
};

}  // namespace ilyra
