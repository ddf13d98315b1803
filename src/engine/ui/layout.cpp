/*
 * Measures the active children, places a block of that size inside the padding, and then sets each
 * child's position from the block's top left corner. PlaceBlock may resize the object, so
 * rectangles that depend on it are read again afterwards.
 */
#include "engine/ui/layout.h"

#include "engine/scene/declare.h"

namespace ilyra {
namespace {

void PutTopLeftAt(Object& child, const Rect& parent, Vec2 corner) {
  // Solves corner = anchor + position + own top left: for a corner at 10, an anchor at 0 and an
  // own left edge at -50, the position is 60.
  child.position = corner - child.RectIn(parent).At({0, 1}) - child.AnchorIn(parent);
}

}  // namespace

ILYRA_DECLARE(LayoutGroup) {
  FIELD(padding);
  FIELD(spacing);
  FIELD(align);
  FIELD(fitWidth);
  FIELD(fitHeight);
}

const std::vector<Object*>& LayoutGroup::ActiveChildren() {
  // The one vector is refilled on each call, so an earlier result doesn't outlast the next.
  children.clear();
  for (const auto& child : object().childObjects()) {
    if (child->IsActive() && !child->IsDoomed()) children.push_back(child.get());
  }
  return children;
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
  // Content of 200 with 20 of padding in a width of 180 grows the object by 40.
  const Vec2 growth = size + padding.total() - object().rect().size();
  if (fitWidth) object().size.x += growth.x;
  if (fitHeight) object().size.y += growth.y;

  const Rect outer = object().rect();
  const Rect inner{outer.min + Vec2(padding.left, padding.bottom), outer.max - Vec2(padding.right, padding.top)};
  // With 300 of room and a block of 100, an align of 0.5 leaves 150 - 50 = 100 on the left.
  const Vec2 corner = inner.At(align) - size * align;
  return {corner, corner + size};
}

void LayoutGroup::PlaceInLine(int axis) {
  const int across = 1 - axis;
  Rect parent = object().rect();
  Vec2 needed{0, 0};
  for (const Object* child : ActiveChildren()) {
    const Vec2 size = child->RectIn(parent).size();
    // Spacing goes between children only: three of 50 with a spacing of 10 need 170.
    needed[axis] += size[axis] + (child == children.front() ? 0 : spacing[axis]);
    needed[across] = std::max(needed[across], size[across]);
  }

  const Rect block = PlaceBlock(needed);
  parent = object().rect();
  Vec2 pen = block.At({0, 1});
  for (Object* child : children) {
    const Vec2 size = child->RectIn(parent).size(), spare = needed - size;
    // Children smaller than the block are aligned across the line; y points up, so an align.y of 1
    // leaves them at the top.
    PutTopLeftAt(*child, parent, pen + (axis == 0 ? Vec2(0, -spare.y * (1 - align.y)) : Vec2(spare.x * align.x, 0)));
    pen[axis] += (size[axis] + spacing[axis]) * (axis == 0 ? 1.0f : -1.0f);
  }
}

ILYRA_DECLARE(VerticalLayout) {}

ILYRA_DECLARE(HorizontalLayout) {}

ILYRA_DECLARE(GridLayout) {
  FIELD(cellSize);
  FIELD(columns);
}

void GridLayout::Arrange() {
  const std::vector<Object*>& cells = ActiveChildren();
  const Vec2 pitch = cellSize + spacing;
  // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
  // 100 and a spacing of 10 gives 330 / 110 = 3 columns. The small addend below keeps a rounding
  // error from losing a column.
  const float room = object().rect().size().x - padding.total().x + spacing.x;
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room / std::max(pitch.x, 1.0f) + 0.001f));
  const int count = static_cast<int>(cells.size());
  // Rounds up: 7 cells at 3 to a row make 3 rows.
  const int rows = (count + perRow - 1) / perRow;

  // An empty grid is handled apart, as subtracting the spacing would make its size negative.
  const Rect block = PlaceBlock(count == 0 ? Vec2(0, 0) : Vec2(std::min(count, perRow), rows) * pitch - spacing);
  const Rect parent = object().rect();
  for (int i = 0; i < count; ++i) {
    cells[i]->size += cellSize - cells[i]->RectIn(parent).size();
    PutTopLeftAt(*cells[i], parent, block.At({0, 1}) + Vec2(i % perRow, -(i / perRow)) * pitch);
  }
}

}  // namespace ilyra
