/*
 * Measures and outlines characters through a single Pango layout. `Shape` puts a text into the
 * layout and returns its width, and `TraceLine` and `IsLineLatin` read whatever the layout holds,
 * so they have to follow the `Shape` they are about. `Find` and `Kerning` do this work on the
 * first request and answer later ones from their maps. Both change the layout and the maps without
 * a lock, so calls on one typeface must not overlap.
 */
#include "platform/graphics/typeface.h"

#include <pango/pangocairo.h>

#include "engine/core/strings.h"
#include "platform/graphics/bitmap_painter.h"

namespace ilyra {
namespace {

constexpr std::string_view kLatinFamily = "League Spartan";
// The middle of an ideograph's square lies this far above the baseline.
constexpr float kIdeographMiddle = 0.38f;
// Both families have these; Chinese and Japanese want their own, full-width and centred.
constexpr std::u32string_view kSharedPunctuation = U"·—‘’“”…";

std::string CjkFamily(std::string_view language) {
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  // This is tested before the general `zh`, which would match it too. A language that is neither
  // Korean nor Chinese gets the Japanese family.
  if (language == "zh-TW") return "Noto Sans CJK TC";
  if (language.starts_with("zh")) return "Noto Sans CJK SC";
  return "Noto Sans CJK JP";
}

PangoFontDescription* Describe(const std::string& families, bool bold) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, families.c_str());
  pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  // An absolute size is in device units instead of points, so the screen's resolution has no say
  // in it. The caller has to free the description.
  pango_font_description_set_absolute_size(description, GlyphShape::kSize * PANGO_SCALE);
  return description;
}

// Nothing is hinted or rounded, so that measures scale exactly with the font size.
PangoLayout* CreateLayout(const std::string& language) {
  const OwnedHandle<PangoContext, g_object_unref> context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const OwnedHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));

  // The layout takes references of its own to the context and the attributes, so both handles may
  // let go of theirs on return.
  PangoLayout* layout = pango_layout_new(context.get());
  const OwnedHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // Ligatures and contextual alternates would make a letter's form depend on its neighbours, but
  // glyphs are loaded one character at a time.
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0,clig=0,calt=0"));
  pango_layout_set_attributes(layout, attributes.get());
  return layout;
}

}  // namespace

Typeface::Typeface(std::string_view language, bool bold)
    : language(language),
      bold(bold),
      layout(CreateLayout(this->language)),
      latinFirst(Describe(std::string(kLatinFamily) + "," + CjkFamily(language), bold)),
      cjkFirst(Describe(CjkFamily(language), bold)) {
  // This has to happen before the first `Load`, which centres Latin glyphs by the height of a
  // capital.
  Shape(U"H");
  capitalHeight = TraceLine().ink.size().y / GlyphShape::kSize;
}

Glyph& Typeface::Find(char32_t character) {
  const auto found = glyphs.find(character);
  return found != glyphs.end() ? found->second : glyphs.emplace(character, Load(character)).first->second;
}

float Typeface::Kerning(char32_t first, char32_t second) {
  // The first letter fills the upper 32 bits, so "AV" and "VA" have separate entries.
  const auto [found, isNew] = kernings.try_emplace(uint64_t{first} << 32 | second);
  if (isNew) {
    const float apart = Find(first).advance + Find(second).advance;
    // If the letters measure 0.62 and 0.56 alone and 1.10 as a pair, the kerning is 1.10 - 1.18 =
    // -0.08.
    found->second = Shape(std::u32string{first, second}) - apart;
  }
  return found->second;
}

Glyph Typeface::Load(char32_t character) {
  if (character == U'\t') return Load(U' ');
  Glyph glyph;
  // Invalid, control and zero-width characters never reach Pango. They get a default glyph, which
  // `Find` remembers like any other.
  if (!g_unichar_validate(character) || g_unichar_iscntrl(character) || g_unichar_iszerowidth(character)) return glyph;

  const bool usesIdeographs = language.starts_with("ja") || language.starts_with("zh");
  // Korean is left out, so its shared punctuation comes from the Latin family first.
  glyph.advance = Shape({&character, 1}, usesIdeographs && kSharedPunctuation.find(character) != std::u32string::npos);
  // This must be read before the box is shaped, as that replaces the layout's text. The shape and
  // font taken below are then those of the box.
  glyph.isMissing = pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
  if (glyph.isMissing) glyph.advance = Shape(U"□");
  glyph.shape = TraceLine();
  glyph.isLatin = IsLineLatin();
  glyph.drop = glyph.isLatin ? capitalHeight / 2 : kIdeographMiddle;
  return glyph;
}

float Typeface::Shape(std::u32string_view text, bool preferCjk) {
  pango_layout_set_font_description(layout.get(), preferCjk ? cjkFirst.get() : latinFirst.get());
  pango_layout_set_text(layout.get(), EncodeUtf8(text).c_str(), -1);
  int width = 0;
  pango_layout_get_size(layout.get(), &width, nullptr);
  // The first division gives pixels at `kSize`, and the second the width for a font size of 1.
  return static_cast<float>(width) / PANGO_SCALE / GlyphShape::kSize;
}

GlyphShape Typeface::TraceLine() const {
  // Cairo needs a surface to work on, but the path is only measured and copied, never painted. The
  // copy is freed by its own deleter and so outlives the context.
  Bitmap unused({1, 1});
  const CairoContext cairo = PaintInto(unused);
  pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cairo.get(), &left, &top, &right, &bottom);
  return {{cairo_copy_path(cairo.get()), cairo_path_destroy}, {{left, top}, {right, bottom}}};
}

bool Typeface::IsLineLatin() const {
  // Pango may fall back to another family than the one asked for, so the font of the first run
  // decides. A line without runs does not count as Latin.
  const GSList* runs = pango_layout_get_line_readonly(layout.get(), 0)->runs;
  PangoFont* font = runs ? static_cast<const PangoGlyphItem*>(runs->data)->item->analysis.font : nullptr;
  if (!font) return false;
  const OwnedHandle<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  return std::string_view(pango_font_description_get_family(description.get())).starts_with(kLatinFamily);
}

}  // namespace ilyra
