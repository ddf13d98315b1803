#include <gtest/gtest.h>

#include "platform/common/file_operations.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/movie/movie_screen.h"
#include "platform/desktop/patience.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

AssetFile Fixture(const std::string& name, size_t length = std::string::npos) {
  return {name, std::make_shared<std::string>(ReadFile("tests/platform/desktop/" + name).value(), 0, length)};
}

TEST(Vorbis, EffectsAreBroughtToTheMixFormatAndTunesAreLeftCompressed) {
  const Samples beep = DecodeVorbis(*Fixture("beep.ogg").bytes, 1).value();
  EXPECT_NEAR(beep.size(), 0.2 * kMixRate * kMixChannels, 1000);
  EXPECT_GT(std::ranges::max(beep), 2000);
  EXPECT_FALSE(DecodeVorbis(*Fixture("long_silence.ogg").bytes, 1));
  EXPECT_FALSE(DecodeVorbis(*Fixture("beep.ogg", 100).bytes, 1));
}

TEST(MixerAudio, WithoutADeviceSoundsStillStartLoopAndEnd) {
  LogCapture log;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none at all", SDL_HINT_OVERRIDE);
  // The device opens on a thread of its own; what is played first waits for it, and learns that it is silent.
  MixerAudio audio;
  EXPECT_FALSE(audio.Open(Fixture("red_second.mp4")));
  const SoundId beep = audio.Open(Fixture("beep.ogg")).value();
  const SoundId tune = audio.Open(Fixture("long_silence.ogg")).value();
  ASSERT_TRUE(Eventually([&] { return audio.IsReady(beep) && audio.IsReady(tune); }));

  const auto music = audio.CreateChannel(), looping = audio.CreateChannel(), once = audio.CreateChannel();
  music->Play(tune, true);
  EXPECT_TRUE(log.Has("silent"));
  looping->Play(beep, true);
  for (int i = 0; i < 100; ++i) looping->PlayOneShot(beep);
  once->Play(beep, false);
  audio.Close(beep);
  audio.Close(tune);
  EXPECT_TRUE(Eventually([&] { return !once->IsPlaying(); }));
  EXPECT_TRUE(looping->IsPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());
}

TEST(MovieScreen, ShowsAMovieLetterboxedToItsEndAndSkipsABrokenOne) {
  LogCapture log;
  Bitmap screen({32, 64});
  const SdlSurface surface = ViewAsSurface(screen);
  const SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  MovieScreen movie(renderer.get());

  movie.PlayFullScreen(Fixture("red_second.mp4"), {});
  movie.Advance(0.05);
  movie.Draw(screen.size);
  SDL_RenderFlush(renderer.get());
  EXPECT_EQ(screen.At(16, 32) & 0xF0F0F0, 0xF00000u);
  EXPECT_EQ(screen.At(16, 10) & 0xFFFFFF, 0u);
  int steps = 1;
  for (; movie.IsPlaying() && steps < 100; ++steps) movie.Advance(0.05);
  EXPECT_NEAR(steps, 20, 2);

  // Framed by another colour, and then covering the window.
  for (const MovieScaling scaling : {MovieScaling::AspectFit, MovieScaling::AspectFill}) {
    movie.PlayFullScreen(Fixture("red_second.mp4"), {.bgColor = Color::FromRgb(0x0000FF), .scaling = scaling});
    movie.Advance(0.05);
    movie.Draw(screen.size);
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(screen.At(16, 10) & 0xF0F0F0, scaling == MovieScaling::AspectFit ? 0x0000F0u : 0xF00000u);
  }

  movie.PlayFullScreen(Fixture("red_second.mp4", 200), {});
  EXPECT_FALSE(movie.IsPlaying());
  EXPECT_TRUE(log.TakeError("red_second.mp4"));
}

}  // namespace
}  // namespace ilyra
