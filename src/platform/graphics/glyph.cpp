#include "platform/graphics/glyph.h"

#include "platform/graphics/bitmap_painter.h"

namespace ilyra {
namespace {

constexpr float kItalicSlant = 0.2f;
// Room for the antialiased edge, in canvas units.
constexpr float kMargin = 2;
// Glyphs sit on whole rows of pixels but anywhere along them; twice the columns keep their stems crisp there.
constexpr float kColumnsPerPixel = 2;

class GlyphSource : public ImageSource {
 public:
  GlyphSource(const GlyphShape& shape, const Affine& toCanvas, float outline, const Rect& box)
      : ImageSource(ImageKind::Glyph, box.size()), path(shape.path), toCanvas(toCanvas), outline(outline), box(box) {}

  Bitmap Rasterise(float scale) const override {
    const Vec2 stretch{scale * kColumnsPerPixel, scale};
    const Rect covered{box.min * stretch, box.max * stretch};
    // The pen lies on a corner of a pixel, and with it the baseline between two rows.
    const Vec2 corner{std::floor(covered.min.x), std::floor(covered.min.y)};
    Bitmap bitmap({std::ceil(covered.max.x - corner.x), std::ceil(covered.max.y - corner.y)});
    bitmap.content = {covered.min - corner, covered.max - corner};

    const CairoContext context = PaintInto(bitmap);
    cairo_t* cairo = context.get();
    cairo_translate(cairo, -corner.x, -corner.y);
    cairo_scale(cairo, stretch.x, stretch.y);
    cairo_save(cairo);
    const cairo_matrix_t matrix{toCanvas.x.x, toCanvas.x.y, toCanvas.y.x, toCanvas.y.y, toCanvas.origin.x, 0};
    cairo_transform(cairo, &matrix);
    cairo_append_path(cairo, path.get());
    cairo_restore(cairo);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill_preserve(cairo);
    if (outline > 0) {
      cairo_set_line_width(cairo, 2 * outline);
      cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cairo);
    }
    return bitmap;
  }

 private:
  std::shared_ptr<cairo_path_t> path;
  Affine toCanvas;
  float outline;
  Rect box;
};

}  // namespace

const PlacedGlyph& Glyph::Images(ImageStore& store, const FontStyle& style, bool italic) {
  for (const Look& look : looks) {
    if (look.size == style.size && look.outline == style.outline && look.italic == italic) return look.images;
  }

  // Italics lean about the middle of the line, so that they stay clear of upright neighbours on both sides.
  const float scale = style.size / GlyphShape::kSize;
  const float slant = italic ? kItalicSlant : 0;
  const Affine toCanvas{{scale, 0}, {-slant * scale, scale}, {-slant * drop * style.size, 0}};
  const Rect ink = toCanvas.Bounds(shape.ink);
  const auto add = [&](float outline, ImageId& image, Rect& placedBox) {
    const Rect box{ink.min - (outline + kMargin), ink.max + (outline + kMargin)};
    image = store.Add(std::make_shared<GlyphSource>(shape, toCanvas, outline, box));
    placedBox = {{box.min.x, -box.max.y}, {box.max.x, -box.min.y}};
  };

  PlacedGlyph images;
  add(0, images.fill, images.fillBox);
  if (style.outline > 0) add(style.outline, images.outline, images.outlineBox);
  looks.push_back({style.size, style.outline, italic, images});
  return looks.back().images;
}

}  // namespace ilyra
