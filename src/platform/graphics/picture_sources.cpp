/*
 * Opens SVG and PNG files by checking their size, and later draws them into bitmaps at a requested
 * scale. SvgDocument can measure its top-level groups as separate parts and draw one of them or
 * the whole picture. Both formats keep the file's bytes and decode from them when drawing. The
 * parsed sheet for SVG parts is the one decoded form kept between draws, and a mutex guards it.
 */
#include "platform/graphics/picture_sources.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/core/strings.h"
#include "platform/graphics/bitmap_painter.h"

namespace ilyra {
namespace {

constexpr float kLargestSide = 16384;
// Room around a part for its antialiased edge, in the sheet's units.
constexpr float kPartMargin = 2;

bool IsSensibleSize(Vec2 size) { return size.x > 0 && size.y > 0 && size.x <= kLargestSide && size.y <= kLargestSide; }

// The picture is stretched to whole pixels, so that one that tiles has no half-covered edge.
Bitmap BitmapFor(Vec2 size, float scale) {
  // Size 10.4 at scale 1.5 is 15.6 and becomes 16 pixels; a tiny picture still gets one.
  return Bitmap({std::max(1, static_cast<int>(std::lround(size.x * scale))),
                 std::max(1, static_cast<int>(std::lround(size.y * scale)))});
}

std::optional<Insets> ParseBorder(std::string_view text) {
  std::vector<float> edges;
  for (const std::string_view word : Words(text)) {
    const std::optional<float> edge = ParseNumber<float>(word);
    // The negated test also turns away NaN.
    if (!edge || !(*edge >= 0)) return std::nullopt;
    edges.push_back(*edge);
  }
  if (edges.empty()) return Insets{};
  if (edges.size() == 1) return Insets{edges[0], edges[0], edges[0], edges[0]};
  if (edges.size() == 4) return Insets{edges[0], edges[1], edges[2], edges[3]};
  return std::nullopt;
}

// How far the group's blurs spread it, which librsvg leaves out when it measures.
float BlurReach(pugi::xml_node group) {
  constexpr float kReachPerDeviation = 3;
  float deviation = 0;
  for (const pugi::xpath_node& use : group.select_nodes("descendant-or-self::*/@filter")) {
    // The filter is matched by its `url(#id)` anywhere in the file. The largest deviation counts,
    // not the sum: 1.5 gives 4.5, rounded up to 5.
    const pugi::xml_node filter = group.root().find_node([&](pugi::xml_node node) {
      return std::string("url(#") + node.attribute("id").value() + ")" == use.attribute().value();
    });
    for (const pugi::xml_node blur : filter.children("feGaussianBlur")) {
      deviation = std::max(deviation, blur.attribute("stdDeviation").as_float());
    }
  }
  return std::ceil(kReachPerDeviation * deviation);
}

uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  // The cast keeps bytes above 127 from being sign-extended; the bytes 00 00 01 2C give 300.
  for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

cairo_status_t ReadFromView(void* view, unsigned char* out, unsigned int count) {
  auto& rest = *static_cast<std::string_view*>(view);
  // cairo asks for an exact count, so too short a rest is an error and not a partial read.
  if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, rest.data(), count);
  rest.remove_prefix(count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::shared_ptr<SvgDocument> SvgDocument::Open(SharedBytes bytes) {
  pugi::xml_document xml;
  if (!xml.load_buffer(bytes->data(), bytes->size(), pugi::parse_minimal)) return nullptr;
  const pugi::xml_node root = xml.child("svg");
  const Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
  const std::optional<Insets> border = ParseBorder(root.attribute("data-border").value());
  // A missing root or size attribute reads as 0 and so fails the size check.
  if (!IsSensibleSize(size) || !border) return nullptr;
  return std::make_shared<SvgDocument>(std::move(bytes), size, *border);
}

PartBounds SvgDocument::MeasureParts() const {
  // Works on a parse of its own, so it needs no lock on `sheet`.
  const Handle svg = Parse();
  pugi::xml_document xml;
  if (!svg || !xml.load_buffer(bytes->data(), bytes->size(), pugi::parse_minimal)) return {};

  PartBounds parts;
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  for (const pugi::xml_node group : xml.child("svg").children("g")) {
    const std::string id = group.attribute("id").value();
    if (id.empty() || !group.first_child()) continue;
    RsvgRectangle ink{};
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), ("#" + id).c_str(), &viewport, &ink, nullptr, nullptr)) continue;
    if (!IsSensibleSize({ink.width, ink.height})) continue;
    const float margin = kPartMargin + BlurReach(group);
    // Rounds outwards: ink from 10.3 to 15.3 with a margin of 2 gives 8 to 18.
    parts[id] = {Vec2(std::floor(ink.x), std::floor(ink.y)) - margin,
                 Vec2(std::ceil(ink.x + ink.width), std::ceil(ink.y + ink.height)) + margin};
  }
  return parts;
}

Bitmap SvgDocument::Rasterise(const std::string& part, const Rect& box, float scale) {
  Bitmap bitmap = BitmapFor(box.size(), scale);
  const CairoContext cairo = PaintInto(bitmap);
  const Vec2 stretch = Vec2(bitmap.size) / box.size();
  // cairo applies the last transform first: a point is moved by the box's corner and then
  // stretched, so `box` fills the bitmap exactly.
  cairo_scale(cairo.get(), stretch.x, stretch.y);
  cairo_translate(cairo.get(), -box.min.x, -box.min.y);
  const RsvgRectangle viewport{0, 0, size.x, size.y};
  if (part.empty()) {
    // A whole picture is seldom drawn twice, so its parsed tree is not worth its memory.
    if (const Handle whole = Parse()) rsvg_handle_render_document(whole.get(), cairo.get(), &viewport, nullptr);
  } else {
    // The lock covers the drawing too, so parts of one sheet are drawn one at a time. A failed
    // parse leaves `sheet` null and is tried again at the next call.
    const std::lock_guard lock(sheetMutex);
    if (!sheet) sheet = Parse();
    if (sheet) rsvg_handle_render_layer(sheet.get(), cairo.get(), ("#" + part).c_str(), &viewport, nullptr);
  }
  return bitmap;
}

SvgDocument::Handle SvgDocument::Parse() const {
  return Handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes->data()), bytes->size(), nullptr));
}

std::shared_ptr<PngSource> PngSource::Open(SharedBytes bytes) {
  // The signature and the start of the first chunk, after which come the width and the height.
  constexpr std::string_view kStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
  const std::string_view file = *bytes;
  // The 8 further bytes hold the width and the height, so the reads below stay inside the file.
  if (!file.starts_with(kStart) || file.size() < kStart.size() + 8) return nullptr;
  const Vec2 size{ReadBigEndian(file.substr(kStart.size(), 4)), ReadBigEndian(file.substr(kStart.size() + 4, 4))};
  return IsSensibleSize(size) ? std::make_shared<PngSource>(std::move(bytes), size) : nullptr;
}

Bitmap PngSource::Rasterise(float scale) const {
  // Never enlarged: a width of 800 stays 800 at scale 2 and becomes 400 at 0.5.
  Bitmap bitmap = BitmapFor(size, std::min(scale, 1.0f));
  std::string_view rest = *bytes;
  const CairoSurface decoded(cairo_image_surface_create_from_png_stream(ReadFromView, &rest));
  const CairoContext cairo = PaintInto(bitmap);
  const Vec2 stretch = Vec2(bitmap.size) / size;
  cairo_scale(cairo.get(), stretch.x, stretch.y);
  cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
  // Continues the edge pixels outwards, as filtering would otherwise mix transparency into the
  // border.
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  cairo_paint(cairo.get());
  return bitmap;
}

}  // namespace ilyra
