/*
 * Turns a draw list into batches of triangles for SDL. DrawFrame goes through the spans in order,
 * DrawSpan sets the clip and feeds its quads to AddQuad, and AddQuad gathers vertices until the
 * atlas page changes or the span ends, when Flush sends them. Spans that lie behind a blur are
 * first drawn into a separate picture, which is blurred and copied to the output. The cache's
 * BeginFrame comes before a frame's texture lookups.
 */
#include "platform/graphics/renderer.h"

#include <cmath>

namespace ilyra {
namespace {

constexpr Color kBarColor = palette::kBlack;
// A glyph counts as drawn at its own size while its height is within this many pixels of its bitmap's.
constexpr float kSnapTolerance = 0.05f;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

// Half-opaque (1, 0.5, 0) becomes (128, 64, 0, 128), or (128, 64, 0, 0) when additive.
SDL_Color Premultiply(const Color& color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          blend == Blend::Add ? Uint8{0} : ToByte(alpha)};
}

bool IsInvisible(const Quad& quad) {
  return std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.color.a <= 0; });
}

// Twice the area of the quad's positions or texture coordinates.
float DoubleArea(const Quad& quad, Vec2 Vertex::*point) {
  // The cross product of the diagonals; a full texture square gives 2.
  const Vec2 a = quad.corners[2].*point - quad.corners[0].*point;
  const Vec2 b = quad.corners[3].*point - quad.corners[1].*point;
  return std::abs(a.x * b.y - a.y * b.x);
}

// How far to move an upright glyph at its own size so that its rows of pixels meet the target's.
float SnapToRows(const std::array<Vec2, 4>& corners, const Rect& pixels) {
  const bool isUpright = corners[0].y == corners[1].y;
  if (!isUpright || std::abs(corners[3].y - corners[0].y - pixels.size().y) > kSnapTolerance) return 0;
  // The nudge makes all glyphs of a line round the same way when their baseline lies halfway between two rows.
  constexpr float kNudge = 0.013f;
  // Rounds the bitmap's offset to a whole row. Offsets of 99.49 and 99.5 both go to 100, where
  // plain rounding would part them.
  const float offset = corners[0].y - pixels.min.y;
  return std::floor(offset + 0.5f + kNudge) - offset;
}

// Cuts an upright part of an image down to the rows that show anything; false when none is left. Much of a layer of
// scenery is empty, and without a graphics card an empty pixel costs as much as any other.
bool TrimToRows(std::array<Vertex, 4>& corners, Vec2 rows) {
  const float top = corners[0].uv.y, bottom = corners[3].uv.y;
  const bool isUpright = top < bottom && corners[1].uv.y == top && corners[2].uv.y == bottom;
  if (!isUpright || (rows[0] <= top && rows[1] >= bottom)) return true;
  // If a part spans texture rows 0 to 1 and only 0.25 to 0.5 show, a quad 400 high keeps the
  // stretch from 100 to 200. For a part wholly outside the rows both ends clamp to the same value,
  // and it is dropped.
  const float from = Clamp01((rows[0] - top) / (bottom - top)), to = Clamp01((rows[1] - top) / (bottom - top));
  const auto between = [](const Vertex& a, const Vertex& b, float t) {
    return Vertex{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
  };
  corners = {between(corners[0], corners[3], from), between(corners[1], corners[2], from),
             between(corners[1], corners[2], to), between(corners[0], corners[3], to)};
  return from < to;
}

void Clear(SDL_Renderer* sdl) {
  SDL_SetRenderDrawColor(sdl, ToByte(kBarColor.r), ToByte(kBarColor.g), ToByte(kBarColor.b), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(sdl);
}

}  // namespace

void Renderer::SetOutputSize(PixelSize size) {
  letterbox = Letterbox(size);
  textures.SetDensity(letterbox.density());
}

void Renderer::Draw(const DrawList& list) {
  textures.BeginFrame();
  DrawFrame(list);
}

void Renderer::DrawComplete(const DrawList& list) {
  textures.BeginFrame();
  // This pass only asks for the textures; DrawFrame looks them up again once Complete has
  // returned.
  for (const Quad& quad : list.quads()) {
    if (!IsInvisible(quad)) FindTexture(quad);
  }
  textures.Complete();
  DrawFrame(list);
}

void Renderer::DrawFrame(const DrawList& list) {
  callCount = 0;
  const std::vector<DrawList::Span>& spans = list.spans();
  // Stops at the last span with a blur behind it, or at 0, so the list needs at least one span.
  // With blurs behind spans 1 and 3 of five, spans 0 to 2 go into the blurred picture, and 3 and 4
  // are drawn sharp on top.
  size_t firstSharp = spans.size() - 1;
  while (firstSharp > 0 && spans[firstSharp].blurBehind <= 0) --firstSharp;

  if (firstSharp > 0) {
    // Drawing into the blurred picture replaces the render target, so the caller's is put back
    // afterwards.
    SDL_Texture* output = SDL_GetRenderTarget(sdl);
    const PixelSize size{letterbox.area.w, letterbox.area.h};
    if (!blur || blur->size() != size) blur.emplace(sdl, size);
    SDL_SetRenderTarget(sdl, blur->picture());
    Clear(sdl);
    for (size_t i = 0; i < firstSharp; ++i) {
      DrawSpan(list, i);
      if (spans[i + 1].blurBehind > 0) blur->Apply(spans[i + 1].blurBehind * letterbox.density());
    }
    SDL_SetRenderTarget(sdl, output);
  }

  // Clearing ignores the viewport, so the bars are painted too. After that, coordinates count from
  // the corner of the letterbox area, as they do in the blurred picture.
  Clear(sdl);
  SDL_RenderSetViewport(sdl, &letterbox.area);
  if (firstSharp > 0) SDL_RenderCopy(sdl, blur->picture(), nullptr, nullptr);
  for (size_t i = firstSharp; i < spans.size(); ++i) DrawSpan(list, i);
  SDL_RenderSetViewport(sdl, nullptr);
}

void Renderer::DrawSpan(const DrawList& list, size_t index) {
  const DrawList::Span& span = list.spans()[index];
  const size_t end = index + 1 < list.spans().size() ? list.spans()[index + 1].first : list.quads().size();
  const Rect visible = span.clip.Intersect(kCanvasRect);
  if (visible.IsEmpty()) return;
  const SDL_Rect clip = letterbox.ToArea(visible);
  if (SDL_RectEmpty(&clip)) return;

  clipped = visible != kCanvasRect ? clip : SDL_Rect{};
  if (!SDL_RectEmpty(&clipped)) SDL_RenderSetClipRect(sdl, &clipped);
  for (size_t i = span.first; i < end; ++i) AddQuad(list.quads()[i]);
  // Must come before the clip is lifted, as the gathered quads belong under it.
  Flush();
  SDL_RenderSetClipRect(sdl, nullptr);
  clipped = {};
}

void Renderer::AddQuad(const Quad& quad) {
  if (IsInvisible(quad)) return;
  const auto [slot, isGlyph] = FindTexture(quad);
  if (!slot && quad.paint.image != ImageId::Solid) return;
  std::array<Vertex, 4> shown = quad.corners;
  if (slot && !TrimToRows(shown, slot->shownRows)) return;

  // A solid quad samples a page's white point and so can use whichever page the batch already has;
  // it never ends a batch.
  const TextureAtlas::Page* page = slot ? slot->page.get() : batchPage ? batchPage : &textures.plainPage();
  if (page != batchPage) Flush();
  // Set after Flush, which resets it.
  batchPage = page;

  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = letterbox.ToArea(shown[i].position);
  const float snap = isGlyph ? SnapToRows(corners, slot->pixels) : 0;
  const Rect uv = slot ? slot->uv : Rect{page->whiteUv, page->whiteUv};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& corner = shown[i];
    vertices.push_back(
        {{corners[i].x, corners[i].y + snap},
         Premultiply(corner.color, quad.paint.blend),
         {Lerp(uv.min.x, uv.max.x, Clamp01(corner.uv.x)), Lerp(uv.min.y, uv.max.y, Clamp01(corner.uv.y))}});
  }
}

TextureCache::Texture Renderer::FindTexture(const Quad& quad) {
  if (quad.paint.image == ImageId::Solid) return {};
  const float shownFraction = DoubleArea(quad, &Vertex::uv);
  // A quad showing half an image over an area of 5000 gives 10000 for the whole image; the
  // doubling cancels out.
  const float wholeArea = shownFraction > 0 ? DoubleArea(quad, &Vertex::position) / shownFraction : 0;
  return textures.Find(quad.paint.image, quad.paint.grey, wholeArea);
}

void Renderer::Flush() {
  if (vertices.empty()) return;
  const size_t quadCount = vertices.size() / 4;
  // Adds only the indices still missing; quad 1 gets 4, 5, 6, 4, 6, 7. The list may be longer than
  // this batch needs, so the count passed below comes from the quads.
  for (size_t quad = indices.size() / 6; quad < quadCount; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(quad * 4) + corner);
  }
  SDL_RenderGeometry(sdl, batchPage->texture.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(quadCount * 6));
  ++callCount;
  if (recording) recording->push_back({batchPage->texture.get(), clipped, vertices});
  vertices.clear();
  batchPage = nullptr;
}

}  // namespace ilyra
