#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace ilyra {

class DrawList;

// Immediate-mode controls for developer components, which call them from `OnDebugGui`. Controls flow from top to
// bottom inside an area; an area scrolls when they don't fit.
class DebugGui {
 public:
  virtual ~DebugGui() = default;
  virtual void BeginArea(std::string_view name, const Rect& canvasRect) = 0;
  virtual void EndArea() = 0;
  // For the areas that are begun from now on.
  virtual void SetBackground(Color color) = 0;
  // Scrolls the area so that the last control's lower edge is in view.
  virtual void ScrollToHere() = 0;
  virtual void Space(float height) = 0;
  // A label at least that wide, with the next control beside it.
  virtual void LeadingLabel(std::string_view text, float width) = 0;
  virtual void Label(std::string_view text, Color color = {}) = 0;
  virtual bool Button(std::string_view text, bool enabled = true) = 0;
  virtual void TextField(std::string_view label, std::string& text, bool isPassword = false) = 0;

  // For the engine, which brackets the frames in which a component draws controls.
  virtual void BeginFrame(float seconds, Vec2 pointer, bool isPointerDown, std::string_view typed) = 0;
  virtual void EndFrame() = 0;
  virtual void Draw(DrawList& list) = 0;
};

}  // namespace ilyra
