/*
 * Keeps renditions of images on the atlas and picks one for each draw. `Find` notes which
 * rendition is wanted, starts a job for it when it is due, and returns the nearest one that has
 * pixels. `BeginFrame` moves finished jobs to the atlas within a budget, and now and then drops
 * what has gone unused. `Complete` waits for the workers instead. A rendition counts as current
 * when its `density` equals that of the cache, and its age is counted in frames.
 */
#include "platform/graphics/texture_cache.h"

namespace ilyra {
namespace {

constexpr int kSmallestStep = -7;
constexpr int kLargestStep = 4;
// Up to this fraction of a step, a rendition is magnified instead of the next larger one being reduced.
constexpr float kMagnificationAllowed = 0.4f;
// No rendition beyond an image's own size covers more square canvas units than this.
constexpr float kLargestEnlargedArea = 1280 * 1280;
constexpr float kLongestSidePixels = 4000;

// A size that an animation only passes through is not worth rasterising.
constexpr int64_t kFramesBeforeResizing = 6;
constexpr int64_t kFramesKeptUnused = 900;
constexpr int64_t kFramesBetweenSweeps = 30;
// Uploading more than this in one frame would be felt.
constexpr size_t kUploadPixelsPerFrame = 900'000;

// `hardware_concurrency` may return 0 when it does not know, and the lower bound turns that into
// one worker.
size_t WorkerCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

// Each step doubles the area. An image of 100 by 100 drawn over 25'000 units has a factor of 2.5,
// whose logarithm of 1.32 less 0.4 rounds up to step 1. Over 30'000 units it is 1.58 less 0.4,
// which rounds up to step 2.
int StepFor(const ImageSource& source, float area) {
  if (source.kind == ImageKind::SlicedPicture || source.kind == ImageKind::Pixels) return 0;
  const float ownArea = source.size.x * source.size.y;
  const float areaFactor = std::min(area, std::max(ownArea, kLargestEnlargedArea)) / ownArea;
  // Written as a negation so that NaN, like an area of zero, ends here and never reaches `log2`.
  if (!(areaFactor > 0)) return 0;
  return std::clamp(static_cast<int>(std::ceil(std::log2(areaFactor) - kMagnificationAllowed)), kSmallestStep,
                    kLargestStep);
}

Bitmap Rasterise(const ImageSource& source, int step, bool grey, float density) {
  const float scale = density * std::exp2(static_cast<float>(step) / 2);
  // The longest side is held to 4000 pixels: an image 1000 units wide gets a scale of at most 4.
  Bitmap bitmap = source.Rasterise(std::min(scale, kLongestSidePixels / std::max(source.size.x, source.size.y)));
  if (grey) bitmap.MakeGrey();
  if (source.kind == ImageKind::Picture) bitmap.FindShownRows();
  return bitmap.Padded();
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const ImageStore& images)
    : images(images), atlas(renderer), workers(WorkerCount()) {}

void TextureCache::Preload(ImageId image) {
  Entry* entry = FindEntry(image);
  if (!entry) return;
  entry->isPreloaded = true;
  // Step 0 in colour is the rendition that `DropUnused` spares for a preloaded image.
  if (Rendition& own = Want(*entry, 0, false); NeedsJob(own)) StartJob(image, *entry, own);
}

bool TextureCache::IsReady(ImageId image) {
  const Entry* entry = FindEntry(image);
  // An unknown image counts as ready, so that nobody waits for something that cannot arrive.
  return !entry || std::ranges::any_of(entry->renditions, [](const Rendition& r) { return r.slot != nullptr; });
}

void TextureCache::BeginFrame() {
  if (++frame % kFramesBetweenSweeps == 0) DropUnused();
  CollectJobs(false);
}

TextureCache::Texture TextureCache::Find(ImageId image, bool grey, float area) {
  Entry* entry = FindEntry(image);
  if (!entry) return {};
  const ImageSource& source = *entry->source;
  const bool isGlyph = source.kind == ImageKind::Glyph;
  Rendition& wanted = Want(*entry, StepFor(source, area), grey);
  // This also holds while a job for a new density runs, since `StartJob` sets `density` at once.
  // The old slot is drawn until the new one replaces it.
  if (wanted.slot && wanted.density == density) return {wanted.slot.get(), isGlyph};

  Rendition* nearest = nullptr;
  // The colour is compared before the step, so one of the right colour wins from any distance, and
  // one of the wrong colour is used only when there is no other.
  const auto distance = [&](const Rendition& r) { return std::pair(r.grey != grey, std::abs(r.step - wanted.step)); };
  for (Rendition& candidate : entry->renditions) {
    if (candidate.slot && (!nearest || distance(candidate) < distance(*nearest))) nearest = &candidate;
  }

  if (!nearest && (isGlyph || source.kind == ImageKind::Pixels)) {
    // At its own size, which is where a text that pops up will come to rest.
    nearest = &Want(*entry, 0, grey);
    // `Want` may have grown the vector and left `wanted` dangling, so this branch goes on with
    // `nearest` alone.
    nearest->slot = atlas.Add(Rasterise(source, 0, grey, density));
    nearest->density = density;
  } else if (NeedsJob(wanted)) {
    const bool hasStandIn = nearest && nearest->grey == grey;
    if (!hasStandIn || frame - wanted.wantedSince >= kFramesBeforeResizing) StartJob(image, *entry, wanted);
  }
  if (!nearest) return {};
  nearest->lastUsed = frame;
  return {nearest->slot.get(), isGlyph};
}

void TextureCache::Complete() {
  // `NeedsJob` is false while a job runs, even one for an outdated density. Running jobs are
  // therefore finished first, so that the loop sees which renditions still have to be made, and
  // the second call waits for those.
  CollectJobs(true);
  for (auto& [image, entry] : entries) {
    for (Rendition& rendition : entry.renditions) {
      if (rendition.lastUsed == frame && NeedsJob(rendition)) StartJob(image, entry, rendition);
    }
  }
  CollectJobs(true);
}

TextureCache::Entry* TextureCache::FindEntry(ImageId image) {
  if (const auto found = entries.find(image); found != entries.end()) return &found->second;
  std::shared_ptr<const ImageSource> source = images.Find(image);
  return source ? &entries.emplace(image, Entry{std::move(source)}).first->second : nullptr;
}

// Finds or adds a rendition and marks it as used in this frame. The reference holds only until the
// entry's `renditions` next grows or shrinks.
TextureCache::Rendition& TextureCache::Want(Entry& entry, int step, bool grey) {
  for (Rendition& rendition : entry.renditions) {
    if (rendition.step != step || rendition.grey != grey) continue;
    // A skipped frame starts the wait anew: after a last use in frame 10, frame 11 keeps
    // `wantedSince` and frame 12 resets it.
    if (rendition.lastUsed < frame - 1) rendition.wantedSince = frame;
    rendition.lastUsed = frame;
    return rendition;
  }
  entry.renditions.push_back({.step = step, .grey = grey, .wantedSince = frame, .lastUsed = frame});
  return entry.renditions.back();
}

void TextureCache::StartJob(ImageId image, const Entry& entry, Rendition& rendition) {
  rendition.density = density;
  // The job has its own copies and a share in the source, because the rendition may move within
  // its vector while the job runs.
  rendition.job = workers.Run([source = entry.source, step = rendition.step, grey = rendition.grey, density = density] {
    return Rasterise(*source, step, grey, density);
  });
  imagesWithJobs.push_back(image);
}

void TextureCache::CollectJobs(bool waitForAll) {
  size_t uploaded = 0;
  std::erase_if(imagesWithJobs, [&](ImageId image) {
    const auto entry = entries.find(image);
    if (entry == entries.end()) return true;
    bool isDone = true;
    for (Rendition& rendition : entry->second.renditions) {
      if (!rendition.job.valid()) continue;
      // The budget is checked before each bitmap, so the one that crosses it is still taken whole:
      // after 800'000 pixels one of 500'000 goes up, and the rest wait for a later frame.
      if (waitForAll || (uploaded < kUploadPixelsPerFrame && HasArrived(rendition.job))) {
        const Bitmap bitmap = rendition.job.get();
        rendition.slot = atlas.Add(bitmap);
        rendition.wantedSince = frame;
        uploaded += bitmap.pixels.size();
      } else {
        isDone = false;
      }
    }
    return isDone;
  });
}

void TextureCache::DropUnused() {
  for (auto& [image, entry] : entries) {
    // An open picture has been promised to be ready, so it keeps its own size.
    const bool isPreloaded = entry.isPreloaded;
    std::erase_if(entry.renditions, [&](const Rendition& rendition) {
      const bool isPromised = isPreloaded && rendition.step == 0 && !rendition.grey;
      return !isPromised && frame - rendition.lastUsed > kFramesKeptUnused;
    });
  }
  // An image that has left the store loses its entry here even if it was preloaded, and its slots
  // go back to the atlas.
  std::erase_if(entries,
                [&](const auto& entry) { return entry.second.renditions.empty() || !images.Contains(entry.first); });
}

}  // namespace ilyra
