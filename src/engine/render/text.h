#pragma once

#include <optional>
#include <string>

#include "engine/host/fonts.h"
#include "engine/render/graphic.h"
#include "engine/render/markup.h"

namespace ilyra {

// Text in its object's rectangle. The fields may be changed at any time; it is laid out again only when they have.
class Text : public Graphic {
  ILYRA_COMPONENT(Text, Graphic);

 public:
  Text() { color = palette::kText; }

  // The language tag ("ja", "zh-TW") that all texts are set in.
  static void SetLanguage(std::string_view tag);

  void Draw(DrawList& list, const Appearance& appearance) const override;

  // At the full font size: the width with no wrapping, and the height when wrapped to the rectangle.
  float PreferredWidth() const { return PreferredWidth(text); }
  float PreferredWidth(std::string_view otherText) const;
  float PreferredHeight() const;
  // How far a character moves the pen, in this text's font at that size or at its own.
  float Advance(char32_t character, std::optional<float> size = {}) const;
  // Where a character is drawn, in the object's space; nothing for a blank. The index leaves out markup.
  std::optional<Rect> CharacterBox(int index) const;
  // The box of all lines as they are drawn, in the object's space.
  Rect TextBox() const { return BoxIn(RectNow()); }
  // What a reader sees: no markup.
  std::string PlainText() const;
  // Whether it is larger than its rectangle even at its smallest size.
  bool IsOverflowing() const;
  bool HasMissingGlyph() const { return LaidOut(RectNow().size()).layout.hasMissingGlyph; }

  std::string text;
  float fontSize = 28;
  // A text that doesn't fit shrinks as far as this, when `bestFit` is on.
  float minFontSize = 18;
  bool bestFit = true;
  bool bold = false;
  bool wrap = true;
  bool richText = true;
  // A place in the rectangle, such as "left" or "top-left".
  Vec2 align{0.5f, 0.5f};
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor = palette::kInk;
  // These multiply the colour at the top and the bottom of the text.
  Color gradientTop;
  Color gradientBottom;
  // The object takes the text's preferred width or height.
  bool fitWidth = false;
  bool fitHeight = false;

 private:
  // All that a layout depends on besides the text.
  struct Shape {
    Vec2 room;
    float fontSize, minFontSize, outline, alignment, lineSpacing;
    bool bold, wrap, richText;
    std::string_view language;
    bool operator==(const Shape&) const = default;
  };
  struct Cache {
    std::string text;
    std::optional<Shape> shape;
    StyledText styled;
    TextLayout layout;
  };

  void Arrange() override;
  Rect RectNow() const;
  Rect BoxIn(const Rect& rect) const;
  StyledText Styled(std::string_view source) const;
  void LayOut(const StyledText& styled, float size, float width, TextLayout& result) const;
  const Cache& LaidOut(Vec2 room) const;

  mutable Cache cache;
};

}  // namespace ilyra
