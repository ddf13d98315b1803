// Images.
//
// An image is a recipe, not pixels: whoever makes one (pictures, fonts, the developer panels) puts an `ImageSource`
// into the `ImageStore` and hands its id to the engine. Pixels exist only in a renderer's `TextureCache`, which asks
// the source for them at whatever scale the window needs. A run that never draws therefore never rasterises.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/host/pictures.h"
#include "platform/graphics/bitmap.h"

namespace ilyra {

enum class ImageKind {
  // Slow to rasterise, and rasterised anew when it is drawn much larger or smaller than its size.
  Picture,
  // Its slices are stretched on purpose, so one resolution serves them all.
  SlicedPicture,
  // Quick enough to rasterise in the frame that first shows it, and set on whole rows of pixels.
  Glyph,
  // Ready-made pixels, the same at every scale.
  Pixels,
};

class ImageSource {
 public:
  ImageSource(ImageKind kind, Vec2 size) : kind(kind), size(size) {}
  virtual ~ImageSource() = default;

  // At `scale` pixels to a canvas unit; never less than one pixel. May be called from several threads at once.
  virtual Bitmap Rasterise(float scale) const = 0;

  const ImageKind kind;
  // In canvas units.
  const Vec2 size;
};

// Main loop only. An id is never used twice.
class ImageStore {
 public:
  ImageId Add(std::shared_ptr<const ImageSource> source) {
    const ImageId image{++lastId};
    sources.emplace(image, std::move(source));
    return image;
  }
  void Remove(ImageId image) { sources.erase(image); }
  bool Contains(ImageId image) const { return sources.contains(image); }
  std::shared_ptr<const ImageSource> Find(ImageId image) const {
    const auto found = sources.find(image);
    return found == sources.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<ImageId, std::shared_ptr<const ImageSource>> sources;
  uint32_t lastId = 0;
};

// Rasterises images ahead of the frame that first draws them.
class ImagePreloader {
 public:
  virtual ~ImagePreloader() = default;
  virtual void Preload(ImageId image) = 0;
  virtual bool IsReady(ImageId image) = 0;
};

}  // namespace ilyra
