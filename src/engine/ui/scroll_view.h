#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace ilyra {

// A window onto its child `content`, which is dragged, flung and wheeled, and springs back from beyond its ends.
// Content that is smaller than the view rests at the top left. A thin bar shows where the view is.
class ScrollView : public Control {
  ILYRA_COMPONENT(ScrollView, Control);

 public:
  // How far the view is from the content's top left corner, rightwards and downwards.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  void ScrollToTop() { ScrollTo({0, 0}); }
  void ScrollToEnd() { ScrollTo(MaxOffset()); }
  // Jumps there, within the content's ends, and stops.
  void ScrollTo(Vec2 offset);
  void StopMovement() { velocity = {0, 0}; }

  void Affect(Appearance& appearance) const override { appearance.clip = appearance.VisibleBounds(); }
  void Draw(DrawList& list, const Appearance& appearance) const override;
  void OnPointerDown(Vec2) override { StopMovement(); }
  bool WantsDrag(Vec2 movement) const override;
  void OnDrag(Vec2 point, Vec2 movement) override;
  void OnDragEnd() override;
  bool OnWheel(Vec2 notches) override;

  Ref<Object> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Off for a list without ends.
  bool bounded = true;
  bool showsBar = true;
  Action<> onScroll;
  Action<> onDragEnd;

 private:
  void LateUpdate() override;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Vec2 WithinEnds(Vec2 offset) const;

  // Of the offset, in units a second.
  Vec2 velocity{0, 0};
  Vec2 lastOffset{0, 0};
  bool isDragging = false;
};

}  // namespace ilyra
