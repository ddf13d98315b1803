#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace ilyra {

// Places its active children, in sibling order, at the end of every frame.
class LayoutGroup : public Component {
  ILYRA_COMPONENT(LayoutGroup, Component);

 public:
  Insets padding;
  Vec2 spacing{0, 0};
  // Where the children go when there is room to spare: a place such as "top" or "left".
  Vec2 align{0.5f, 0.5f};
  // The object takes the width or height that its children need.
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  const std::vector<Object*>& ActiveChildren();
  // Resizes the object if it fits itself, and returns the area that a block of that size takes in it.
  Rect PlaceBlock(Vec2 size);
  void PlaceInLine(int axis);

 private:
  std::vector<Object*> children;
};

// Top to bottom, each child at its own size.
class VerticalLayout : public LayoutGroup {
  ILYRA_COMPONENT(VerticalLayout, LayoutGroup);

 private:
  void Arrange() override { PlaceInLine(1); }
};

// Left to right, each child at its own size.
class HorizontalLayout : public LayoutGroup {
  ILYRA_COMPONENT(HorizontalLayout, LayoutGroup);

 private:
  void Arrange() override { PlaceInLine(0); }
};

// Row by row, each child at the size of a cell.
class GridLayout : public LayoutGroup {
  ILYRA_COMPONENT(GridLayout, LayoutGroup);

 public:
  Vec2 cellSize{100, 100};
  // 0 is as many as fit.
  int columns = 0;

 private:
  void Arrange() override;
};

}  // namespace ilyra
