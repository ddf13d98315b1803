/*
 * Splits an area into shelves and each shelf into gaps, and hands out the left end of the first
 * gap that fits. `Take` rounds the height up, and cuts a new shelf from a taller empty one when no
 * shelf of that height has room. `GiveBack` joins the freed gap with its neighbours, and an empty
 * shelf with the empty ones beside it, so that the height can be cut anew.
 */
#include "platform/graphics/shelf_packer.h"

#include <bit>

namespace ilyra {
namespace {

// Rounds up by at most a quarter, so that rectangles of about one height share shelves.
int ShelfHeightFor(int height) {
  // For a height of 100 the largest power of two is 64, so the step is 16 and the shelf is 112
  // high.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<PixelSize> ShelfPacker::Take(PixelSize size) {
  if (size.x > area.x) return std::nullopt;
  const int height = ShelfHeightFor(size.y);
  const auto isWideEnough = [&](const Gap& gap) { return gap.width >= size.x; };

  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& s) { return s.height == height && std::ranges::any_of(s.gaps, isWideEnough); });
  if (shelf == shelves.end()) {
    // An empty shelf of equal height would have been found above, so a cut always leaves some
    // height over.
    shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height > height && IsEmpty(s); });
    if (shelf == shelves.end()) return std::nullopt;
    const Shelf cut{shelf->top, height, shelf->gaps};
    shelf->top += height;
    shelf->height -= height;
    // The cut goes in above what is left of the old shelf, which keeps the shelves in order from
    // top to bottom.
    shelf = shelves.insert(shelf, cut);
  }

  const auto gap = std::ranges::find_if(shelf->gaps, isWideEnough);
  const PixelSize corner{gap->left, shelf->top};
  gap->left += size.x;
  gap->width -= size.x;
  if (gap->width == 0) shelf->gaps.erase(gap);
  return corner;
}

void ShelfPacker::GiveBack(PixelSize corner, PixelSize size) {
  // The corner must be one that `Take` returned, since its shelf is found by an exact match of the
  // top.
  Shelf& shelf = *std::ranges::find(shelves, corner.y, &Shelf::top);
  std::vector<Gap>& gaps = shelf.gaps;
  gaps.insert(std::ranges::lower_bound(gaps, corner.x, {}, &Gap::left), {corner.x, size.x});
  // Going from right to left, an erased gap does not shift the ones still to be looked at.
  for (size_t i = gaps.size() - 1; i > 0; --i) {
    if (gaps[i - 1].left + gaps[i - 1].width != gaps[i].left) continue;
    gaps[i - 1].width += gaps[i].width;
    gaps.erase(gaps.begin() + static_cast<ptrdiff_t>(i));
  }
  if (IsEmpty(shelf)) JoinEmptyShelves();
}

void ShelfPacker::JoinEmptyShelves() {
  for (size_t i = shelves.size() - 1; i > 0; --i) {
    if (!IsEmpty(shelves[i - 1]) || !IsEmpty(shelves[i])) continue;
    shelves[i - 1].height += shelves[i].height;
    shelves.erase(shelves.begin() + static_cast<ptrdiff_t>(i));
  }
}

}  // namespace ilyra
