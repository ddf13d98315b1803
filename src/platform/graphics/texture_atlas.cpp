/*
 * Places bitmaps on textures and hands out slots that own their place. `Add` tries the shared
 * pages that are still alive and creates another when none has room, while a bitmap too large to
 * share gets a page of its own size. Slots own their page and the atlas only watches the shared
 * ones, so a page goes with its last slot.
 */
#include "platform/graphics/texture_atlas.h"

namespace ilyra {
namespace {

// The white spot lies in rows of its own, below the room for bitmaps.
constexpr int kWhiteSpotSide = 2;
constexpr PixelSize kSharedRoom{2048, 2048 - kWhiteSpotSide};
constexpr int kMostSharedPixels = 512 * 512;
constexpr int kTallestShared = 640;

void Upload(SDL_Texture* texture, PixelSize corner, const Bitmap& bitmap) {
  const SDL_Rect place{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(texture, &place, bitmap.pixels.data(), bitmap.pitch());
}

bool CanShare(PixelSize size) {
  // A bitmap of 1024 by 256 pixels just meets the limit on the area, and one of 1024 by 257 does
  // not.
  return size.x * size.y <= kMostSharedPixels && size.x <= kSharedRoom.x && size.y <= kTallestShared;
}

}  // namespace

// `uv` is worked out from `page` and `pixels`, so the class has to declare it after them.
TextureAtlas::Slot::Slot(std::shared_ptr<Page> onPage, PixelSize corner, const Bitmap& bitmap)
    : page(std::move(onPage)),
      pixels{bitmap.content.min + Vec2(corner), bitmap.content.max + Vec2(corner)},
      uv{pixels.min / page->size, pixels.max / page->size},
      shownRows(bitmap.shownRows),
      corner(corner),
      size(bitmap.size) {
  Upload(page->texture.get(), corner, bitmap);
}

TextureAtlas::Slot::~Slot() {
  // This is the test that `Add` made, so it tells whether the place came from the packer. A page
  // for a single bitmap never had a `Take` to undo.
  if (CanShare(size)) page->packer.GiveBack(corner, size);
}

std::unique_ptr<TextureAtlas::Slot> TextureAtlas::Add(const Bitmap& bitmap) {
  if (!CanShare(bitmap.size)) return std::make_unique<Slot>(CreatePage(bitmap.size), PixelSize{0, 0}, bitmap);

  // With the expired pages gone, each `lock` below yields a page.
  std::erase_if(sharedPages, [](const auto& page) { return page.expired(); });
  for (const std::weak_ptr<Page>& shared : sharedPages) {
    const std::shared_ptr<Page> page = shared.lock();
    if (const auto corner = page->packer.Take(bitmap.size)) return std::make_unique<Slot>(page, *corner, bitmap);
  }
  const std::shared_ptr<Page> page = CreatePage(kSharedRoom);
  sharedPages.push_back(page);
  // A new page has room for whatever `CanShare` lets through, which is at most 2048 wide and 640
  // high.
  return std::make_unique<Slot>(page, page->packer.Take(bitmap.size).value(), bitmap);
}

const TextureAtlas::Page& TextureAtlas::plainPage() {
  // With no room for bitmaps, the page is just the white spot, 2 by 2 pixels.
  if (!plain) plain = CreatePage({kWhiteSpotSide, 0});
  return *plain;
}

std::shared_ptr<TextureAtlas::Page> TextureAtlas::CreatePage(PixelSize room) {
  const PixelSize size{room.x, room.y + kWhiteSpotSide};
  SdlTexture texture = CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, size);
  // Colours are added without being multiplied by alpha, which suits pixels that already have
  // been.
  SDL_SetTextureBlendMode(
      texture.get(),
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  Bitmap white({kWhiteSpotSide, kWhiteSpotSide});
  std::ranges::fill(white.pixels, 0xFFFFFFFF);
  const PixelSize whiteCorner{0, room.y};
  Upload(texture.get(), whiteCorner, white);
  const Vec2 whiteUv = (Vec2(whiteCorner) + white.content.center()) / Vec2(size);
  return std::make_shared<Page>(Page{std::move(texture), size, whiteUv, ShelfPacker(room)});
}

}  // namespace ilyra
