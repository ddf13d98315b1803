/*
 * Plays a movie by keeping a short queue of decoded pictures and showing each once its time has
 * come. `PlayFullScreen` opens the decoder and fills the queue; after that each `Advance` moves
 * the clock, uploads the picture that is due and tops the queue up, and `Draw` paints the last one
 * uploaded. Having a decoder is what counts as playing, so `Stop` ends the movie by dropping it.
 */
#include "platform/desktop/movie/movie_screen.h"

#include <dlfcn.h>

#include <cmath>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "platform/common/locations.h"
#include "platform/graphics/letterbox.h"

namespace ilyra {
namespace {

// Sound is read along with the pictures, so this is also how much of it is queued.
constexpr size_t kFramesAhead = 6;

std::unique_ptr<MovieDecoder> OpenDecoder(const AssetFile& movie) {
  // The module stays loaded for good: its libraries don't expect to be unloaded.
  void* module = dlopen((ExecutableFolder() / kMovieModule).c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entry = module ? dlsym(module, kMovieModuleEntry) : nullptr;
  if (!entry) {
    Log::Error("{} is skipped, as the movie player can't be loaded: {}", movie.name, dlerror());
    return nullptr;
  }
  std::unique_ptr<MovieDecoder> decoder(reinterpret_cast<decltype(&IlyraOpenMovie)>(entry)(*movie.bytes));
  if (!decoder) Log::Error("{} is skipped, as it is not a movie that can be played", movie.name);
  return decoder;
}

}  // namespace

void MovieScreen::PlayFullScreen(const AssetFile& movie, const MovieFraming& newFraming) {
  Stop();
  framing = newFraming;
  decoder = OpenDecoder(movie);
  if (!decoder) return;
  // The decoder reads these bytes in place, so they are held for as long as it lives.
  file = movie.bytes;
  isAllRead = false;
  position = 0;
  ReadAhead();
  // Lifts a hold that an earlier movie may have left on the stream; it works only once `decoder`
  // is set.
  SetPaused(false);
}

void MovieScreen::Advance(double seconds) {
  position += seconds;
  // Checked before pictures are taken out, so the last one stays up until the next call. Late
  // pictures are passed over: with 0.04 and 0.08 queued and the position at 0.09, only the second
  // is shown.
  if (upcoming.empty()) return Stop();
  std::optional<MovieFrame> due;
  for (; !upcoming.empty() && upcoming.front().seconds <= position; upcoming.pop_front()) {
    due = std::move(upcoming.front());
  }
  if (due) Show(due->picture);
  ReadAhead();
}

void MovieScreen::Draw(PixelSize output) {
  const auto channel = [](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255)); };
  SDL_SetRenderDrawColor(renderer, channel(framing.bgColor.r), channel(framing.bgColor.g), channel(framing.bgColor.b),
                         SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  if (!texture) return;
  const SDL_Rect area =
      framing.scaling == MovieScaling::AspectFill ? FillWith(output, textureSize) : FitInto(output, textureSize);
  SDL_RenderCopy(renderer, texture.get(), nullptr, &area);
}

void MovieScreen::SetPaused(bool paused) {
  if (IsPlaying()) speaker.SetStreamPaused(paused);
}

void MovieScreen::Stop() {
  // Only with a decoder, as clearing the stream can wait for the sound device to open.
  if (decoder) speaker.ClearStream();
  decoder.reset();
  file.reset();
  upcoming.clear();
  texture.reset();
}

void MovieScreen::ReadAhead() {
  Samples sound;
  while (!isAllRead && upcoming.size() < kFramesAhead) {
    MovieFrame frame;
    isAllRead = !decoder->ReadFrame(frame, sound);
    if (!isAllRead) upcoming.push_back(std::move(frame));
  }
  // Also passes on sound that was read after the last picture.
  speaker.QueueStream(sound);
}

void MovieScreen::Show(const Bitmap& picture) {
  if (!texture || textureSize != picture.size) {
    texture = CreateTexture(renderer, SDL_TEXTUREACCESS_STREAMING, picture.size);
    textureSize = picture.size;
  }
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.pitch());
}

}  // namespace ilyra
