#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/host/pictures.h"

namespace ilyra {

enum class Blend : uint8_t { Normal, Add };

struct Vertex {
  // On the canvas: origin in the centre, y up.
  Vec2 position;
  // Within the image: (0, 0) is its top left corner and (1, 1) its bottom right.
  Vec2 uv;
  Color color;
};

// What a quad is filled with.
struct Paint {
  ImageId image = ImageId::Solid;
  Blend blend = Blend::Normal;
  // Draws the image's brightness only.
  bool grey = false;
};

// Drawn as the triangles 0 1 2 and 0 2 3; a lone triangle repeats its last corner.
struct Quad {
  std::array<Vertex, 4> corners;
  Paint paint;
};

// One frame's picture as quads from back to front. The renderer decides how images are stored and batched.
class DrawList {
 public:
  // The quads from `first` up to the next span's share a clip rectangle.
  struct Span {
    size_t first = 0;
    Rect clip = kCanvasRect;
    // Before these quads are drawn, all that has been drawn so far is blurred by this radius.
    float blurBehind = 0;
  };

  void Clear();
  void SetClip(const Rect& clip);
  void BlurDrawn(float radius);

  void Add(const Quad& quad) { quadList.push_back(quad); }
  // Adds the rectangle `box`, showing the part `uv` of the image, whose `min` is the part's top left corner.
  void AddRect(const Affine& transform, const Rect& box, const Paint& paint, Color color, const Rect& uv = kWholeImage);

  const std::vector<Quad>& quads() const { return quadList; }
  const std::vector<Span>& spans() const { return spanList; }
  Quad& lastQuad() { return quadList.back(); }

  static constexpr Rect kWholeImage{{0, 0}, {1, 1}};

 private:
  Span& SpanStartingHere();

  std::vector<Quad> quadList;
  std::vector<Span> spanList{Span{}};
};

}  // namespace ilyra
