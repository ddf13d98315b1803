/*
 * Lays out text, shrinking it if need be, and draws it glyph by glyph. Drawing, boxes, fitting and
 * the overflow test share one cached layout through LaidOut, which makes a new one only when the
 * text or something in Shape differs. The preferred sizes use a layout of their own and leave the
 * cache alone. The colour fields are applied while drawing, so changing them costs no new layout.
 * Glyph boxes count from the top left corner of the text's box, with y up.
 */
#include "engine/render/text.h"

#include <set>

#include "engine/host/host.h"
#include "engine/render/draw_list.h"
#include "engine/scene/declare.h"
#include "engine/scene/service.h"

namespace ilyra {
namespace {

struct TextLanguage : Service<TextLanguage> {
  // Every tag that has been in use, so that views of them stay good.
  std::set<std::string> known;
  std::string_view tag = "en";
};

constexpr float kShrinkStep = 2;

// A line is higher than its glyphs, so it may overhang a little. A side of no length sets no limit.
bool Fits(Vec2 size, Vec2 room, float fontSize) {
  // At a font size of 28 the text may be 7 higher than its room. The unit allowed across also
  // covers the rounding of the room in LaidOut.
  return (room.x <= 0 || size.x <= room.x + 1) && (room.y <= 0 || size.y <= room.y + fontSize / 4);
}

Color ColorAt(const StyledText& styled, int index, Color plain) {
  // Goes backwards because a later range lies inside or after an earlier one, so the first hit is
  // the innermost.
  for (auto range = styled.colors.rbegin(); range != styled.colors.rend(); ++range) {
    if (index >= range->begin && index < range->end) return range->color.Faded(plain.a);
  }
  return plain;
}

}  // namespace

ILYRA_DECLARE(Text) {
  FIELD(text);
  FIELD(fontSize);
  FIELD(minFontSize);
  FIELD(bestFit);
  FIELD(bold);
  FIELD(wrap);
  FIELD(richText);
  FIELD(align);
  FIELD(lineSpacing);
  FIELD(outline);
  FIELD(outlineColor);
  FIELD(gradientTop);
  FIELD(gradientBottom);
  FIELD(fitWidth);
  FIELD(fitHeight);
}

void Text::SetLanguage(std::string_view tag) {
  TextLanguage& language = TextLanguage::instance();
  // The tag is part of each cached Shape, so a new language makes each text lay itself out again
  // when it is next needed.
  language.tag = *language.known.emplace(tag).first;
}

void Text::Draw(DrawList& list, const Appearance& appearance) const {
  if (text.empty() || color.a <= 0) return;
  // A text that is out of sight, such as one in a long list, isn't even laid out.
  const Rect reach = Rect::Around(appearance.rect.center(), appearance.rect.size() + 2 * fontSize);
  // The reach is one font size more on each side, for glyphs that hang out. An empty rectangle
  // says nothing about where the text ends, so it isn't tested.
  if (!appearance.rect.IsEmpty() && appearance.transform.Bounds(reach).Intersect(appearance.clip).IsEmpty()) return;

  // Brings the cache up to date, so it has to run before the characters are read.
  const Rect box = BoxIn(appearance.rect);
  const Affine transform = appearance.transform * Affine{.origin = {box.min.x, box.max.y}};
  const auto& characters = cache.layout.characters;
  // All outlines go first, so that none covers the fill of a neighbouring character.
  if (outline > 0) {
    // A character in a clear colour has no outline either.
    for (const auto& [index, glyph] : characters) {
      const Color stroke = outlineColor.Faded(ColorAt(cache.styled, index, color).a) * appearance.tint;
      list.AddRect(transform, glyph.outlineBox, {glyph.outline}, stroke);
    }
  }
  const bool hasGradient = gradientTop != Color() || gradientBottom != Color();
  // Here y is 0 at the top of the text and falls to minus its height: in a box 40 high, -10 is a
  // quarter of the way down.
  const auto gradientAt = [&](float y) { return Lerp(gradientTop, gradientBottom, Clamp01(-y / box.size().y)); };
  for (const auto& [index, glyph] : characters) {
    const Color fill = ColorAt(cache.styled, index, color) * appearance.tint;
    list.AddRect(transform, glyph.fillBox, {glyph.fill}, fill);
    if (!hasGradient) continue;
    auto& corners = list.lastQuad().corners;
    // AddRect puts the two top corners first, then the two bottom ones.
    corners[0].color = corners[1].color = fill * gradientAt(glyph.fillBox.max.y);
    corners[2].color = corners[3].color = fill * gradientAt(glyph.fillBox.min.y);
  }
}

float Text::PreferredWidth(std::string_view otherText) const {
  TextLayout layout;
  LayOut(Styled(otherText), fontSize, 0, layout);
  return layout.size.x;
}

float Text::PreferredHeight() const {
  TextLayout layout;
  // With `fitWidth` on, the rectangle follows the text and so can't decide where lines break. A
  // width of 0 means no wrapping.
  LayOut(Styled(text), fontSize, wrap && !fitWidth ? RectNow().size().x : 0, layout);
  return layout.size.y;
}

float Text::Advance(char32_t character, std::optional<float> size) const {
  return host().fonts.Advance(character, {size.value_or(fontSize), bold, outline, TextLanguage::instance().tag});
}

std::optional<Rect> Text::CharacterBox(int index) const {
  // Also brings the cache up to date for the loop below.
  const Rect box = TextBox();
  const Vec2 origin{box.min.x, box.max.y};
  for (const PlacedCharacter& character : cache.layout.characters) {
    if (character.index == index)
      return Rect{origin + character.glyph.fillBox.min, origin + character.glyph.fillBox.max};
  }
  return std::nullopt;
}

std::string Text::PlainText() const { return richText ? StripMarkup(text) : text; }

bool Text::IsOverflowing() const {
  const Vec2 size = LaidOut(RectNow().size()).layout.size;
  // LaidOut returns the smallest size whether it fits or not, so this asks again. A fitted side
  // has a room of 0 and can't overflow.
  return !Fits(size, cache.shape->room, fontSize);
}

void Text::Arrange() {
  if (!fitWidth && !fitHeight) return;
  const Vec2 size = RectNow().size(), wanted = LaidOut(size).layout.size;
  // Adds only what is lacking: a rectangle 100 wide with a text of 130 grows by 30, and once they
  // agree nothing moves.
  if (fitWidth) object().size.x += wanted.x - size.x;
  if (fitHeight) object().size.y += wanted.y - size.y;
}

Rect Text::RectNow() const { return object().rect(); }

Rect Text::BoxIn(const Rect& rect) const {
  const Vec2 size = LaidOut(rect.size()).layout.size;
  // Puts a point of the text on the same point of the rectangle: with `align.x` at 0.5, a text 40
  // wide in a rectangle from 0 to 100 starts at 50 - 20 = 30.
  const Vec2 corner = rect.At(align) - size * align;
  return {corner, corner + size};
}

StyledText Text::Styled(std::string_view source) const {
  return richText ? ParseMarkup(source) : StyledText{DecodeUtf8(source)};
}

void Text::LayOut(const StyledText& styled, float size, float width, TextLayout& result) const {
  const FontStyle style{size, bold, outline, TextLanguage::instance().tag};
  host().fonts.LayOut({styled.characters, styled.italics, style, std::max(width, 0.0f), align.x, lineSpacing}, result);
}

const Text::Cache& Text::LaidOut(Vec2 room) const {
  // Whole units, so that rounding in the rectangle's arithmetic never counts as a change.
  room = {fitWidth ? 0 : std::round(room.x), fitHeight ? 0 : std::round(room.y)};
  // A minimum above the font size is held to the font size, so fitting never enlarges a text.
  const float smallest = bestFit ? std::min(minFontSize, fontSize) : fontSize;
  // Only the horizontal alignment is here, because BoxIn applies the vertical one to the finished
  // layout.
  const Shape shape{room,        fontSize, smallest, outline,  align.x,
                    lineSpacing, bold,     wrap,     richText, TextLanguage::instance().tag};
  // A cache that has never been filled has no shape and so never matches.
  if (cache.shape == shape && cache.text == text) return cache;

  cache.shape = shape;
  cache.text = text;
  cache.styled = Styled(text);
  // From 28 with a smallest size of 19 it tries 28, 26, 24, 22, 20 and 19, and keeps the first
  // that fits, or else the last.
  for (float size = fontSize;; size = std::max(size - kShrinkStep, smallest)) {
    LayOut(cache.styled, size, wrap ? room.x : 0, cache.layout);
    if (size <= smallest || Fits(cache.layout.size, room, size)) return cache;
  }
}

}  // namespace ilyra
