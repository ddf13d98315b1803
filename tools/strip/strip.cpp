/*
 * Puts a subject into the scene and turns the draw lists recorded from it into one picture. Show
 * and EnsureCamera prepare the scene before the engine draws. RegionAround then finds one crop for
 * all frames, and DrawStrip renders each frame with that crop in the canvas's top left corner and
 * copies it into a grid. The crop must be no larger than the canvas, which RegionAround ensures.
 */
#include "strip/strip.h"

#include <glm/common.hpp>
#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"

namespace ilyra {
namespace {

constexpr int kLayerCount = 32;
constexpr float kMargin = 16;
constexpr int kGap = 4;
constexpr int kMaxStripWidth = 2200;
constexpr Color kOriginMark = palette::kWhite.WithAlpha(0.2f);

// The frame with the region moved into the top left corner of the canvas.
DrawList InCorner(const DrawList& frame, const Rect& region, Color ground) {
  // On a canvas from (-100, -50) to (100, 50), a region from (-20, -10) to (20, 10) moves by (-80,
  // 40).
  const Vec2 shift = kCanvasRect.At({0, 1}) - region.At({0, 1});
  const Affine shifted{.origin = shift};
  DrawList list;
  list.AddRect({}, kCanvasRect, {}, ground);
  // Two thin lines cross at the scene's origin. At twice the canvas's length they reach both edges
  // wherever on the canvas the origin lands.
  list.AddRect(shifted, Rect::Around({0, 0}, {2 * kCanvasSize.x, 2}), {}, kOriginMark);
  list.AddRect(shifted, Rect::Around({0, 0}, {2, 2 * kCanvasSize.y}), {}, kOriginMark);

  auto span = frame.spans().begin();
  for (size_t index = 0; index < frame.quads().size(); ++index) {
    // A span applies from its first quad on, so its blur and clip must be set before that quad is
    // added. Several spans may start at the same quad.
    for (; span != frame.spans().end() && span->first == index; ++span) {
      if (span->blurBehind > 0) list.BlurDrawn(span->blurBehind);
      // A clip of the whole canvas stays in place, as shifting it would cut off what the shift
      // brings in. Other clips move with their quads.
      list.SetClip(span->clip == kCanvasRect ? kCanvasRect : shifted.Bounds(span->clip).Intersect(kCanvasRect));
    }
    list.Add(frame.quads()[index]);
    for (Vertex& corner : list.lastQuad().corners) corner.position += shift;
  }
  return list;
}

void Paste(const Bitmap& from, PixelSize size, Bitmap& to, PixelSize corner) {
  for (int y = 0; y < size.y; ++y) {
    // Pixels lie row by row, so each row is copied on its own, with each bitmap's own width as the
    // stride.
    std::copy_n(&from.pixels[y * from.size.x], size.x, &to.pixels[(corner.y + y) * to.size.x + corner.x]);
  }
}

}  // namespace

Object& Show(const std::string& path) {
  const Asset asset = Assets::current().Get(path);
  if (asset.prefab()) return asset.prefab()->Instantiate();
  if (!asset.picture()) throw std::runtime_error(path + " is neither a prepared object nor a picture");
  Object& object = Object::Create(path);
  object.AddComponent<Sprite>().picture = asset.picture();
  return object;
}

// Call it after Show, so that a camera that comes with the subject is found and no second one is
// made.
void EnsureCamera() {
  if (!Camera::All().empty()) return;
  std::vector<int>& layers = Object::Create("camera").AddComponent<Camera>().layers;
  layers.resize(kLayerCount);
  std::iota(layers.begin(), layers.end(), 1);
}

// One region for all frames keeps a moving subject from jumping between cells.
Rect RegionAround(std::span<const DrawList> frames) {
  Rect drawn;
  for (const DrawList& frame : frames) {
    for (const Quad& quad : frame.quads()) {
      for (const Vertex& corner : quad.corners) {
        for (const int axis : {0, 1}) {
          drawn.min[axis] = std::min(drawn.min[axis], corner.position[axis]);
          drawn.max[axis] = std::max(drawn.max[axis], corner.position[axis]);
        }
      }
    }
  }
  // What is too large is cut evenly, or where the game would cut it if it spans the canvas.
  Rect region{glm::floor(drawn.min) - kMargin, glm::ceil(drawn.max) + kMargin};
  for (const int axis : {0, 1}) {
    if (region.size()[axis] <= kCanvasSize[axis]) continue;
    // On an axis from -500 to 500, a region from -700 to 600 spans the canvas and becomes -500 to
    // 500. One from 200 to 1400 doesn't, and is cut around its centre to 300 to 1300.
    const bool spansCanvas = region.min[axis] <= kCanvasRect.min[axis] && region.max[axis] >= kCanvasRect.max[axis];
    region.min[axis] = spansCanvas ? kCanvasRect.min[axis] : std::floor(region.center()[axis] - kCanvasSize[axis] / 2);
    region.max[axis] = region.min[axis] + kCanvasSize[axis];
  }
  return region;
}

Bitmap DrawStrip(Screenshots& screenshots, std::span<const DrawList> frames, const Rect& region, Color ground) {
  const PixelSize cell = region.size();
  const int count = static_cast<int>(frames.size());
  // Cells 300 wide take 304 with their gap, so 7 fit into 2200, and 10 frames fill 2 rows.
  const int columns = std::min(count, kMaxStripWidth / (cell.x + kGap));
  const int rows = (count + columns - 1) / columns;

  // The last column and row need no gap after them, so one is taken off: 7 * 304 - 4 = 2124.
  Bitmap strip(PixelSize(columns, rows) * (cell + kGap) - kGap);
  for (int i = 0; i < count; ++i) {
    const PixelSize corner = PixelSize(i % columns, i / columns) * (cell + kGap);
    Paste(screenshots.Take(InCorner(frames[i], region, ground)), cell, strip, corner);
  }
  return strip;
}

}  // namespace ilyra
