/*
 * Turns text into placed glyph images. LayOut finds a glyph and an advance for each character,
 * lets BreakLines cut the text by those advances, then places the glyphs of each line by the same
 * advances. The lists of glyphs, advances and lines are shared by these steps and overwritten by
 * the next layout, so the steps must run in this order. Typefaces are kept by language and weight,
 * and their measures are scaled by the size asked for.
 */
#include "platform/graphics/pango_fonts.h"

#include "platform/graphics/typeface.h"

namespace ilyra {
namespace {

constexpr float kLineHeight = 1.25f;

bool IsItalic(const TextRequest& request, int index) {
  return std::ranges::any_of(request.italics,
                             [index](const auto& range) { return index >= range.first && index < range.second; });
}

Rect Moved(const Rect& rect, Vec2 offset) { return {rect.min + offset, rect.max + offset}; }

}  // namespace

PangoFonts::PangoFonts(ImageStore& images) : images(images) {}
// Defined here because Typeface is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
PangoFonts::~PangoFonts() = default;

void PangoFonts::LayOut(const TextRequest& request, TextLayout& result) {
  result.size = {0, 0};
  result.lineCount = 0;
  result.characters.clear();
  result.hasMissingGlyph = false;
  if (request.text.empty() || !(request.style.size > 0)) return;

  Typeface& typeface = TypefaceFor(request.style);
  FindGlyphs(typeface, request);
  BreakLines(request.text, advances, request.width, typeface.language, lines);

  const float lineHeight = kLineHeight * request.style.size * request.lineSpacing;
  result.lineCount = static_cast<int>(lines.size());
  result.size = {std::ranges::max(lines, {}, &TextLine::width).width, lineHeight * static_cast<float>(lines.size())};
  // The top is at 0 and lines follow towards negative y: size 20 at spacing 1 gives a line height
  // of 25 and middles at -12.5 and -37.5.
  float middle = -lineHeight / 2;
  for (const TextLine& line : lines) {
    PlaceLine(request, line, {(result.size.x - line.width) * request.alignment, middle}, result);
    middle -= lineHeight;
  }
}

float PangoFonts::Advance(char32_t character, const FontStyle& style) {
  return TypefaceFor(style).Find(character).advance * style.size;
}

Typeface& PangoFonts::TypefaceFor(const FontStyle& style) {
  for (const auto& typeface : typefaces) {
    if (typeface->bold == style.bold && typeface->language == style.language) return *typeface;
  }
  // The list holds pointers, so a Typeface stays in place when the list grows and references
  // handed out earlier remain valid.
  return *typefaces.emplace_back(std::make_unique<Typeface>(style.language, style.bold));
}

void PangoFonts::FindGlyphs(Typeface& typeface, const TextRequest& request) {
  const std::u32string_view text = request.text;
  glyphs.clear();
  advances.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    Glyph& glyph = typeface.Find(text[i]);
    // Kerning goes into the previous character's advance, so it must be added before this
    // character's own advance is pushed.
    if (i > 0 && glyph.isLatin && glyphs.back()->isLatin && !glyph.IsBlank() && !glyphs.back()->IsBlank()) {
      advances.back() += typeface.Kerning(text[i - 1], text[i]) * request.style.size;
    }
    glyphs.push_back(&glyph);
    advances.push_back(glyph.advance * request.style.size);
  }
}

void PangoFonts::PlaceLine(const TextRequest& request, const TextLine& line, Vec2 leftMiddle, TextLayout& result) {
  float x = leftMiddle.x;
  for (size_t i = line.first; i < line.end; x += advances[i++]) {
    Glyph& glyph = *glyphs[i];
    result.hasMissingGlyph |= glyph.isMissing;
    // A blank glyph gets no entry, but the loop still adds its advance.
    if (glyph.IsBlank()) continue;
    const int index = static_cast<int>(i);
    const Vec2 pen{x, leftMiddle.y - glyph.drop * request.style.size};
    const PlacedGlyph& atOrigin = glyph.Images(images, request.style, IsItalic(request, index));
    result.characters.push_back(
        {index, {atOrigin.fill, atOrigin.outline, Moved(atOrigin.fillBox, pen), Moved(atOrigin.outlineBox, pen)}});
  }
}

}  // namespace ilyra
