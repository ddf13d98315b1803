#pragma once

#include <deque>

#include "engine/host/video.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/movie/movie_decoder.h"
#include "platform/graphics/sdl.h"

namespace ilyra {

// The full-screen movie player. While it `IsPlaying`, the main loop advances and draws it in place of the game. Its
// sound goes into the game's own mix.
class MovieScreen : public Video {
 public:
  MovieScreen(SDL_Renderer* renderer, MixerAudio& speaker) : renderer(renderer), speaker(speaker) {}
  ~MovieScreen() override { Stop(); }

  void PlayFullScreen(const AssetFile& movie, const MovieFraming& framing) override;

  bool IsPlaying() const { return decoder != nullptr; }
  void Advance(double seconds);
  void Draw(PixelSize output);
  void SetPaused(bool paused);
  void Stop();

 private:
  void ReadAhead();
  void Show(const Bitmap& picture);

  SDL_Renderer* renderer;
  MovieFraming framing;
  SharedBytes file;
  std::unique_ptr<MovieDecoder> decoder;
  bool isAllRead = false;
  double position = 0;
  std::deque<MovieFrame> upcoming;
  SdlTexture texture;
  PixelSize textureSize{0, 0};
  MixerAudio& speaker;
};

}  // namespace ilyra
