#pragma once

#include <memory>
#include <vector>

#include "engine/host/fonts.h"
#include "platform/graphics/image_store.h"
#include "platform/graphics/line_breaks.h"

namespace ilyra {

class Glyph;
class Typeface;

// Sets text from cached glyphs. No font is loaded before the first text.
class PangoFonts : public Fonts {
 public:
  explicit PangoFonts(ImageStore& images);
  ~PangoFonts() override;

  void LayOut(const TextRequest& request, TextLayout& result) override;
  float Advance(char32_t character, const FontStyle& style) override;

 private:
  Typeface& TypefaceFor(const FontStyle& style);
  void FindGlyphs(Typeface& typeface, const TextRequest& request);
  void PlaceLine(const TextRequest& request, const TextLine& line, Vec2 leftMiddle, TextLayout& result);

  ImageStore& images;
  std::vector<std::unique_ptr<Typeface>> typefaces;
  // Of the text being laid out; members only so that their memory is used again.
  std::vector<Glyph*> glyphs;
  std::vector<float> advances;
  std::vector<TextLine> lines;
};

}  // namespace ilyra
