#pragma once

#include <pango/pango.h>

#include <string>
#include <unordered_map>

#include "platform/common/owned_handle.h"
#include "platform/graphics/glyph.h"

namespace ilyra {

// The game's lettering in one weight and language: League Spartan, and that language's Noto Sans CJK for the rest.
//
// Pango is asked once about each character and each pair of letters. None of the game's languages joins or reorders
// its letters, so that is all it takes to set any text, and a text never seen before costs only look-ups.
class Typeface {
 public:
  Typeface(std::string_view language, bool bold);

  // The reference stays good for as long as the typeface.
  Glyph& Find(char32_t character);
  // What is added to the first letter's advance when the second follows, for a font size of 1.
  float Kerning(char32_t first, char32_t second);

  const std::string language;
  const bool bold;

 private:
  Glyph Load(char32_t character);
  // Sets the text as the layout's one line and returns its width.
  float Shape(std::u32string_view text, bool preferCjk = false);
  GlyphShape TraceLine() const;
  bool IsLineLatin() const;

  OwnedHandle<PangoLayout, g_object_unref> layout;
  OwnedHandle<PangoFontDescription, pango_font_description_free> latinFirst;
  OwnedHandle<PangoFontDescription, pango_font_description_free> cjkFirst;
  float capitalHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> kernings;
};

}  // namespace ilyra
