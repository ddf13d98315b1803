/*
 * Moves a content object behind a view by an offset that is derived from the content's position
 * and not stored. Drags and the wheel change it directly; LateUpdate then measures speed during a
 * drag, and afterwards lets the content glide and springs it back from beyond an end. It also
 * raises the scroll event, whatever moved the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

// The shares of the speed, and of the distance beyond an end, that are left after a second.
constexpr float kGlide = 0.1f;
constexpr float kSpring = 0.00001f;
constexpr float kRestingSpeed = 8;
constexpr float kResistanceBeyondEnd = 0.35f;
constexpr float kWheelStep = 96;
constexpr float kBarWidth = 4;

// Offsets grow downwards, positions upwards.
constexpr Vec2 kOffsetToPosition{-1, 1};

}  // namespace

ILYRA_DECLARE(ScrollView) {
  FIELD(content);
  FIELD(horizontal);
  FIELD(vertical);
  FIELD(inertia);
  FIELD(bounded);
  FIELD(showsBar);
  FIELD(onScroll);
  FIELD(onDragEnd);
}

Vec2 ScrollView::Offset() const {
  constexpr Vec2 kTopLeft{0, 1};
  // Content moved 30 left and 50 up from the view's top left corner has an offset of (30, 50).
  return (content->LocalPosition() + content->rect().At(kTopLeft) - object().rect().At(kTopLeft)) * kOffsetToPosition;
}

void ScrollView::SetOffset(Vec2 offset) { content->position += (offset - Offset()) * kOffsetToPosition * Axes(); }

Vec2 ScrollView::MaxOffset() const {
  const Vec2 excess = content->rect().size() - object().rect().size();
  // Content smaller than the view has no range, so a bounded view holds it at 0.
  return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::WithinEnds(Vec2 offset) const {
  if (!bounded) return offset;
  const Vec2 limit = MaxOffset();
  return {std::clamp(offset.x, 0.0f, limit.x), std::clamp(offset.y, 0.0f, limit.y)};
}

void ScrollView::ScrollTo(Vec2 offset) {
  StopMovement();
  SetOffset(WithinEnds(offset));
}

void ScrollView::Draw(DrawList& list, const Appearance& appearance) const {
  // The last test also keeps the division by the largest offset below from being one by zero.
  if (!showsBar || !vertical || !bounded || !content || MaxOffset().y <= 0) return;
  const Rect& view = appearance.rect;
  // A view of 400 over content of 800 gets a bar of 200; halfway through, its top is 100 down.
  const float height = view.size().y, length = height * height / (height + MaxOffset().y);
  const float top = view.max.y - (height - length) * Clamp01(Offset().y / MaxOffset().y);
  list.AddRect(appearance.transform, {{view.max.x - kBarWidth, top - length}, {view.max.x, top}}, {},
               palette::kQuiet.WithAlpha(0.45f) * appearance.tint);
}

bool ScrollView::WantsDrag(Vec2 movement) const {
  // An exact diagonal counts as vertical.
  return std::abs(movement.x) > std::abs(movement.y) ? horizontal : vertical;
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
  isDragging = true;
  const Vec2 offset = Offset(), inside = WithinEnds(offset);
  Vec2 change = movement * kOffsetToPosition;
  for (int axis = 0; axis < 2; ++axis) {
    // Judged before the step, so the one that crosses an end still counts in full; after that a
    // move of 10 gives 3.5.
    if (offset[axis] != inside[axis]) change[axis] *= kResistanceBeyondEnd;
  }
  SetOffset(offset + change);
}

void ScrollView::OnDragEnd() {
  isDragging = false;
  if (!inertia) StopMovement();
  onDragEnd.Invoke();
}

bool ScrollView::OnWheel(Vec2 notches) {
  // A view that scrolls only sideways takes the vertical wheel as well.
  const Vec2 step = vertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
  ScrollTo(Offset() + step * kWheelStep);
  // Claimed even at an end, so an outer view doesn't take over.
  return true;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::unscaledDeltaTime();
  if (!content || seconds <= 0) return;
  Vec2 offset = Offset();
  if (isDragging) {
    // Averaging smooths the speed, and a finger that rests before lifting halves it every frame,
    // which takes the glide away.
    velocity = Lerp(velocity, (offset - lastOffset) / seconds, 0.5f);
  } else {
    velocity = Length(velocity) < kRestingSpeed ? Vec2(0, 0) : velocity * std::pow(kGlide, seconds);
    offset += velocity * seconds;
    const Vec2 inside = WithinEnds(offset), beyond = (offset - inside) * Axes();
    // Raised to the frame's time, so the pull doesn't depend on frame rate: after a 60th of a
    // second about 0.83 of the distance is left.
    const float spring = std::pow(kSpring, seconds);
    if (beyond != Vec2(0, 0)) velocity *= spring * spring;
    // Within half a unit it snaps to the end, as the shrinking distance alone would never reach
    // zero.
    SetOffset(Length(beyond) < 0.5f ? inside : inside + beyond * spring);
  }
  if (std::exchange(lastOffset, Offset()) != Offset()) onScroll.Invoke();
}

}  // namespace ilyra
