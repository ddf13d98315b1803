#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/sdl.h"
#include "platform/graphics/shelf_packer.h"

namespace ilyra {

// Packs bitmaps into few textures, so that neighbouring quads can be drawn in one call. One that is too large to share
// a page gets a page of its own. A page is freed with the last slot on it.
class TextureAtlas {
 public:
  // Every page has a white spot, so that plain colour never ends a batch.
  struct Page {
    SdlTexture texture;
    Vec2 size;
    Vec2 whiteUv;
    ShelfPacker packer;
  };

  // A bitmap's place on a page, which is given back when the slot is destroyed.
  class Slot {
   public:
    Slot(std::shared_ptr<Page> page, PixelSize corner, const Bitmap& bitmap);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const std::shared_ptr<Page> page;
    // The bitmap's `content`, in pixels and as a fraction of the page.
    const Rect pixels;
    const Rect uv;
    const Vec2 shownRows;

   private:
    PixelSize corner;
    PixelSize size;
  };

  explicit TextureAtlas(SDL_Renderer* renderer) : renderer(renderer) {}

  // The bitmap should be padded.
  std::unique_ptr<Slot> Add(const Bitmap& bitmap);
  // A page to draw plain colour from when no other is in use.
  const Page& plainPage();

 private:
  std::shared_ptr<Page> CreatePage(PixelSize room);

  SDL_Renderer* renderer;
  std::vector<std::weak_ptr<Page>> sharedPages;
  std::shared_ptr<Page> plain;
};

}  // namespace ilyra
