#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "platform/graphics/image_store.h"
#include "platform/graphics/texture_atlas.h"
#include "platform/workers/worker_pool.h"

namespace ilyra {

// The pixels of images, at the sizes at which they are being drawn.
//
// An image can have several renditions: in colour or grey, and at steps of a factor of √2 from its own size. One that
// is missing, or was made for another window size, is rasterised on a worker while the nearest one stands in, so a
// frame never waits. Renditions that go unused are dropped, and all of an image's once it has been closed.
class TextureCache : public ImagePreloader {
 public:
  struct Texture {
    // Null while there is nothing to show yet.
    const TextureAtlas::Slot* slot = nullptr;
    // Whether it is a glyph, which should be set on whole rows of pixels when drawn at its own size.
    bool isGlyph = false;
  };

  TextureCache(SDL_Renderer* renderer, const ImageStore& images);

  void Preload(ImageId image) override;
  bool IsReady(ImageId image) override;

  // Pixels to a canvas unit.
  void SetDensity(float pixelsPerUnit) { density = pixelsPerUnit; }
  // Takes in some of what the workers have finished and drops what is no longer needed.
  void BeginFrame();
  // The best there is for drawing the whole image over `area` square canvas units. Good until the next frame begins.
  Texture Find(ImageId image, bool grey, float area);
  // Makes exactly what `Find` has been asked for in this frame, and waits for it.
  void Complete();

  const TextureAtlas::Page& plainPage() { return atlas.plainPage(); }

 private:
  struct Rendition {
    int step = 0;
    bool grey = false;
    std::unique_ptr<TextureAtlas::Slot> slot;
    std::future<Bitmap> job;
    // The density of the job if there is one, else of the slot.
    float density = 0;
    int64_t wantedSince = 0;
    int64_t lastUsed = 0;
  };
  struct Entry {
    std::shared_ptr<const ImageSource> source;
    std::vector<Rendition> renditions;
    bool isPreloaded = false;
  };

  Entry* FindEntry(ImageId image);
  Rendition& Want(Entry& entry, int step, bool grey);
  bool NeedsJob(const Rendition& rendition) const { return rendition.density != density && !rendition.job.valid(); }
  void StartJob(ImageId image, const Entry& entry, Rendition& rendition);
  void CollectJobs(bool waitForAll);
  void DropUnused();

  const ImageStore& images;
  TextureAtlas atlas;
  std::unordered_map<ImageId, Entry> entries;
  std::vector<ImageId> imagesWithJobs;
  float density = 1;
  int64_t frame = 0;
  WorkerPool workers;
};

}  // namespace ilyra
