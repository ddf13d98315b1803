#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/graphics/blur.h"
#include "platform/graphics/letterbox.h"
#include "platform/graphics/texture_cache.h"

namespace ilyra {

// Draws a `DrawList`, letterboxed, into SDL's current render target.
//
// Colours are multiplied by their opacity throughout. An additive quad is then simply one whose opacity is 0, so a
// batch ends only where the atlas page or the clip rectangle changes.
class Renderer {
 public:
  Renderer(SDL_Renderer* sdl, const ImageStore& images) : sdl(sdl), textures(sdl, images) {}

  ImagePreloader& preloader() { return textures; }
  // The size of the render target in pixels, which decides how finely images are rasterised from now on.
  void SetOutputSize(PixelSize size);

  // Never waits: a picture that has not been rasterised yet is left out.
  void Draw(const DrawList& list);
  // Waits until every image is there at its best size.
  void DrawComplete(const DrawList& list);

  // Of the last frame.
  int drawCalls() const { return callCount; }

  // One call as it went to SDL, for weighing what the renderer adds to the drawing itself.
  struct Batch {
    SDL_Texture* texture = nullptr;
    // Empty when nothing is clipped.
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
  };
  // From now on, until it is set to null, the calls of each frame are added to this list.
  void RecordBatches(std::vector<Batch>* into) { recording = into; }
  // Where on the render target the canvas is drawn.
  const SDL_Rect& outputArea() const { return letterbox.area; }

 private:
  void DrawFrame(const DrawList& list);
  void DrawSpan(const DrawList& list, size_t index);
  void AddQuad(const Quad& quad);
  TextureCache::Texture FindTexture(const Quad& quad);
  void Flush();

  SDL_Renderer* sdl;
  TextureCache textures;
  Letterbox letterbox{kCanvasSize};
  std::optional<Blur> blur;

  const TextureAtlas::Page* batchPage = nullptr;
  std::vector<SDL_Vertex> vertices;
  // Two triangles for each quad; the same for every batch, so it only ever grows.
  std::vector<int> indices;
  int callCount = 0;
  SDL_Rect clipped{};
  std::vector<Batch>* recording = nullptr;
};

}  // namespace ilyra
