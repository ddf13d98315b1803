/*
 * Turns an image's fields into quads. Image::Draw leaves early when nothing would show, gathers
 * what all quads share into a Brush, and then fills it in one of four ways: radial, sliced,
 * scrolled or plain. The first that applies wins, so a radial fill ignores the border and a sliced
 * picture ignores `scroll`. Box is virtual, which lets Sprite take its size from the picture
 * instead of the object's rectangle.
 */
#include "engine/render/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

// Draws parts of one image into one box. Parts are given in fractions of the box, y up.
struct Brush {
  DrawList& list;
  Affine transform;
  Rect box;
  Paint paint;
  Color color;

  // Covers the part `where` of the box with the part `what` of the picture. Both have y up while
  // the list's image coordinates have y down, so a `what` from 0 to 0.25 in height becomes 0.75 to
  // 1.
  void Part(const Rect& where, const Rect& what) const {
    if (where.IsEmpty()) return;
    list.AddRect(transform, {box.At(where.min), box.At(where.max)}, paint, color,
                 {{what.min.x, 1 - what.max.y}, {what.max.x, 1 - what.min.y}});
  }

  Vertex At(Vec2 fraction) const { return {transform.Point(box.At(fraction)), {fraction.x, 1 - fraction.y}, color}; }
};

Rect FilledPart(FillMethod method, float amount) {
  switch (method) {
    case FillMethod::right:
      return {{1 - amount, 0}, {1, 1}};
    case FillMethod::bottom:
      return {{0, 0}, {1, amount}};
    case FillMethod::top:
      return {{0, 1 - amount}, {1, 1}};
    // Left, and also the two radial methods, which get here only with an amount of 1, when this is
    // the whole box.
    default:
      return {{0, 0}, {amount, 1}};
  }
}

// Borders shrink together, keeping their shape, when the box is too small for them.
void DrawSliced(const Brush& brush, const Picture& picture) {
  const Insets& border = picture.border;
  const Vec2 size = brush.box.size(), total = border.total();
  // A box 30 wide with borders of 20 and 20 gives 0.75: each is drawn 15 wide and nothing is left
  // for the middle column. Both axes take the smaller factor.
  const float fit = std::min({1.0f, total.x > 0 ? size.x / total.x : 1, total.y > 0 ? size.y / total.y : 1});
  const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
  const Vec2 where[] = {{0, 0}, low * fit / size, 1.0f - high * fit / size, {1, 1}};
  // Not scaled by `fit`: the corners show the whole border however small they are drawn.
  const Vec2 what[] = {{0, 0}, low / picture.size, 1.0f - high / picture.size, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      brush.Part({{where[column].x, where[row].y}, {where[column + 1].x, where[row + 1].y}},
                 {{what[column].x, what[row].y}, {what[column + 1].x, what[row + 1].y}});
    }
  }
}

// One triangle for each eighth of a turn, since the edge of the box is straight within each.
void DrawRadial(const Brush& brush, float amount, float direction) {
  const auto edge = [&](float turns) {
    const Vec2 ray{direction * std::sin(Radians(turns * 360)), std::cos(Radians(turns * 360))};
    // Dividing by the longer side stretches the ray to the edge of the box. An eighth of a turn
    // clockwise gives about (0.71, 0.71), which lands on the corner (1, 1).
    return brush.At(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  constexpr int kSectors = 8;
  // An amount of 0.3 makes three sectors, starting at 0, 0.125 and 0.25, with the last cut off at
  // 0.3.
  for (int sector = 0; sector < amount * kSectors; ++sector) {
    const float start = static_cast<float>(sector) / kSectors;
    const Vertex end = edge(std::min(amount, start + 1.0f / kSectors));
    brush.list.Add({{brush.At({0.5f, 0.5f}), edge(start), end, end}, brush.paint});
  }
}

void DrawScrolled(const Brush& brush, float scroll) {
  // Taking off the floor keeps the seam from 0 up to 1 for negative scrolls too: -0.25 gives 0.75.
  // The picture from the seam onwards is drawn first, then the piece before it.
  const float seam = scroll - std::floor(scroll);
  brush.Part({{0, 0}, {1 - seam, 1}}, {{seam, 0}, {1, 1}});
  brush.Part({{1 - seam, 0}, {1, 1}}, {{0, 0}, {seam, 1}});
}

}  // namespace

ILYRA_DECLARE(Image) {
  OPTIONAL_FIELD(picture);
  FIELD(solid);
  FIELD(preserveAspect);
  FIELD(fillAmount);
  FIELD(fillMethod);
  FIELD(flipX);
  FIELD(flipY);
  FIELD(grey);
  FIELD(additive);
  FIELD(scroll);
}

void Image::Draw(DrawList& list, const Appearance& appearance) const {
  const float amount = Clamp01(fillAmount);
  if ((!picture && !solid) || color.a <= 0 || !(amount > 0)) return;
  Brush brush{
      list,
      appearance.transform,
      Box(appearance),
      {picture ? picture->image : ImageId::Solid, additive ? Blend::Add : Blend::Normal, grey || appearance.grey},
      color * appearance.tint};
  // An empty box has to stop here, since DrawSliced divides by its size.
  if (brush.box.IsEmpty() || brush.transform.Bounds(brush.box).Intersect(appearance.clip).IsEmpty()) return;
  if (flipX || flipY) {
    const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
    // Mirrors about the centre of the box: with a factor of -1 the origin moves by twice the
    // centre, so x becomes 2c - x and the box stays in place.
    brush.transform = brush.transform * Affine::From(brush.box.center() * (1.0f - mirror), 0, mirror);
  }

  if (amount < 1 && (fillMethod == FillMethod::clockwise || fillMethod == FillMethod::anticlockwise)) {
    return DrawRadial(brush, amount, fillMethod == FillMethod::clockwise ? 1 : -1);
  }
  const Rect filled = FilledPart(fillMethod, amount);
  if (picture && picture->border != Insets()) {
    // A sliced bar gets shorter instead of being cut, so that it keeps its round end.
    brush.box = {brush.box.At(filled.min), brush.box.At(filled.max)};
    return DrawSliced(brush, *picture);
  }
  if (scroll != 0) return DrawScrolled(brush, scroll);
  // The same part of box and picture, so the picture is cut off and not squeezed.
  brush.Part(filled, filled);
}

Rect Image::Box(const Appearance& appearance) const {
  if (!preserveAspect || !picture) return appearance.rect;
  const Vec2 room = appearance.rect.size() / picture->size;
  // A picture of 200 by 100 in a rectangle of 100 by 100 has room (0.5, 1), so it is drawn 100 by
  // 50.
  return Rect::Around(appearance.rect.center(), picture->size * std::min(room.x, room.y));
}

ILYRA_DECLARE(Sprite) {}

Rect Sprite::Box(const Appearance&) const {
  const Vec2 size = picture ? picture->size : Vec2(0, 0);
  // Puts the pivot at the object's origin: with a pivot of (0.5, 0), a picture of 40 by 60 spans
  // -20 to 20 across and 0 to 60 up. With no picture the box is empty.
  return {-object().pivot * size, (1.0f - object().pivot) * size};
}

}  // namespace ilyra
