#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/host/pictures.h"

namespace ilyra {

struct FontStyle {
  float size = 28;
  bool bold = false;
  // The width of the stroke around each glyph, outside it.
  float outline = 0;
  // A tag such as "ja" or "zh-TW", which picks the Han forms and the rules for breaking lines.
  std::string_view language = "en";
};

struct TextRequest {
  std::u32string_view text;
  // Ranges of characters [first, second) set in italics.
  std::vector<std::pair<int, int>> italics;
  FontStyle style;
  // Lines wrap at this width; 0 wraps only at line breaks.
  float width = 0;
  // Where a line sits in the width of the widest: 0 left, 0.5 centre, 1 right.
  float alignment = 0;
  // A factor on the line height, which is 1.25 times the font size in every language.
  float lineSpacing = 1;
};

// White images, placed with the origin at the text's top left corner and y up.
struct PlacedGlyph {
  ImageId fill = ImageId::Solid;
  ImageId outline = ImageId::Solid;
  Rect fillBox;
  Rect outlineBox;
};

struct PlacedCharacter {
  // The index of the character that the glyph shows.
  int index = 0;
  PlacedGlyph glyph;
};

struct TextLayout {
  // The widest line by the height of all lines. An empty text has no size.
  Vec2 size{0, 0};
  int lineCount = 0;
  // Blanks are left out.
  std::vector<PlacedCharacter> characters;
  bool hasMissingGlyph = false;
};

// Measures are in canvas units and the same at every window size.
class Fonts {
 public:
  virtual ~Fonts() = default;
  virtual void LayOut(const TextRequest& request, TextLayout& result) = 0;
  virtual float Advance(char32_t character, const FontStyle& style) = 0;
};

}  // namespace ilyra
