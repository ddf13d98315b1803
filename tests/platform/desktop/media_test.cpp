#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <thread>

#include "engine/core/strings.h"
#include "platform/common/file_operations.h"
#include "platform/common/locations.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/boss_fight.h"
#include "platform/desktop/limiter.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/movie/movie_screen.h"
#include "platform/desktop/patience.h"
#include "support/log_capture.h"

namespace ilyra {
namespace {

AssetFile Fixture(const std::string& name, size_t length = std::string::npos) {
  return {name, std::make_shared<std::string>(ReadFile("tests/platform/desktop/" + name).value(), 0, length)};
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// SDL's disk driver writes what the device is given to a file, in real time, instead of playing it.
class RecordedMix {
 public:
  RecordedMix() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~RecordedMix() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE); }

  // The samples as heard, full scale being 1. Read once the device has been closed.
  std::vector<float> Heard() const {
    const std::string bytes = ReadFile(file).value_or("");
    std::vector<float> heard(bytes.size() / sizeof(float));
    std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(float));
    return heard;
  }
  double Seconds() const { return static_cast<double>(Heard().size()) / (kMixChannels * kMixRate); }
  // The loudest sample between two of its times.
  float Peak(double fromSeconds, double toSeconds) const {
    const std::vector<float> heard = Heard();
    const auto sampleAt = [&](double seconds) {
      return std::min(static_cast<size_t>(seconds * kMixRate) * kMixChannels, heard.size());
    };
    float peak = 0;
    for (size_t i = sampleAt(fromSeconds); i < sampleAt(toSeconds); ++i) peak = std::max(peak, std::abs(heard[i]));
    return peak;
  }

 private:
  TemporaryFolder folder;
  const std::string file = folder.path() / "mix.raw";
};

// Far above the rounding of an empty mix, and well below the fixtures' loudness.
constexpr float kHeard = 0.015f;

TEST(Vorbis, EffectsAreBroughtToTheMixFormatAndTunesAreLeftCompressed) {
  const Samples beep = DecodeVorbis(*Fixture("beep.ogg").bytes, 1).value();
  EXPECT_NEAR(beep.size(), 0.2 * kMixRate * kMixChannels, 1000);
  EXPECT_GT(std::ranges::max(beep), 0.06f);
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

TEST(MixerAudio, TheNextTuneAndEffectAreHeardAfterAnyOrderOfHoldsAndTrackChangesAroundALateDevice) {
  const LogCapture log;
  const AssetFile tuneFile{"bgm_home",
                           std::make_shared<std::string>(ReadFile(GameContentFolder() / "BGM/bgm_home.ogg").value())};
  // Minimising, hiding the window and a movie hold the sound; losing the focus doesn't.
  const struct {
    double openingSeconds;
    const char* order;
  } cases[] = {{0, "pause resume"},
               {0.3, "pause resume"},
               {0.3, "pause wait resume"},
               {0.3, "pause track resume"},
               {0.3, "track pause wait stop resume"},
               {0.3, "wait pause resume pause resume"},
               {0, "track pause pause resume resume"},
               {0, "track wait pause track wait resume"},
               {0.3, "pause effect resume wait stop"}};
  for (const auto& [openingSeconds, order] : cases) {
    const RecordedMix recording;
    double recorded = 0;
    {
      MixerAudio audio([&] { Sleep(openingSeconds); });
      const SoundId tune = audio.Open(tuneFile).value(), beep = audio.Open(Fixture("beep.ogg")).value();
      const auto music = audio.CreateChannel(), effects = audio.CreateChannel();
      ASSERT_TRUE(Eventually([&] { return audio.IsReady(beep) && audio.IsReady(tune); }));
      const std::map<std::string_view, std::function<void()>> steps = {
          {"pause", [&] { audio.SetPaused(true); }},       {"resume", [&] { audio.SetPaused(false); }},
          {"track", [&] { music->Play(tune, true); }},     {"stop", [&] { music->Stop(); }},
          {"effect", [&] { effects->PlayOneShot(beep); }}, {"wait", [] { Sleep(0.2); }}};
      for (const std::string_view step : Split(order, ' ')) steps.at(step)();

      // A tune that was left playing goes on, and then the next tune and an effect are heard. Clearing the stream waits
      // for the device, so that the recording begins before the times below.
      audio.ClearStream();
      const auto start = std::chrono::steady_clock::now();
      Sleep(0.4);
      music->Play(tune, true);
      Sleep(0.6);
      music->Stop();
      effects->PlayOneShot(beep);
      Sleep(0.3);
      recorded = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Measured back from the end, which is where the device was closed.
    const std::string_view left(order);
    const bool isTuneLeft = left.rfind("track") != left.npos &&
                            (left.find("stop") == left.npos || left.rfind("track") > left.rfind("stop"));
    const double end = recording.Seconds(), start = end - recorded;
    EXPECT_EQ(recording.Peak(start + 0.1, start + 0.3) > kHeard, isTuneLeft) << order << " " << openingSeconds;
    EXPECT_GT(recording.Peak(start + 0.5, start + 0.9), kHeard) << order << " " << openingSeconds;
    EXPECT_GT(recording.Peak(end - 0.3, end), kHeard) << order << " " << openingSeconds;
  }
}

AssetFile GameSound(const std::string& name) {
  return {name, std::make_shared<std::string>(ReadFile(GameContentFolder() / name).value())};
}

// The boss fight at full volume, played as in the game, after a movie's sound that is louder than full scale on its
// own, comes out below full scale, and still about as loud as it may be.
TEST(MixerAudio, TheHeaviestFightAtFullVolumeAndAMoviesSoundAreNeverClipped) {
  const RecordedMix recording;
  {
    MixerAudio audio;
    const std::vector<FightCue> fight = BossFight();
    std::map<std::string, SoundId> sounds{{kBossTune, audio.Open(GameSound(kBossTune)).value()}};
    for (const auto& cue : fight) sounds.try_emplace(cue.effect, audio.Open(GameSound(cue.effect)).value());
    ASSERT_TRUE(
        Eventually([&] { return std::ranges::all_of(sounds, [&](auto& s) { return audio.IsReady(s.second); }); }));

    constexpr double kMovieSeconds = 0.3;
    constexpr float kTone = 440, kMovieLevel = 2;
    Samples movie;
    for (int frame = 0; frame < kMovieSeconds * kMixRate; ++frame)
      movie.insert(movie.end(), kMixChannels,
                   kMovieLevel * std::sin(2 * std::numbers::pi_v<float> * kTone * frame / kMixRate));
    audio.ClearStream();
    audio.QueueStream(movie);
    Sleep(kMovieSeconds);

    const auto music = audio.CreateChannel(), effects = audio.CreateChannel();
    music->Play(sounds[kBossTune], true);
    const auto start = std::chrono::steady_clock::now();
    for (const auto& cue : fight) {
      std::this_thread::sleep_until(start + std::chrono::duration<double>(cue.seconds));
      effects->PlayOneShot(sounds[cue.effect]);
    }
    Sleep(0.2);
  }

  // Seconds that hold a sample at full scale, which is where the device clips.
  constexpr float kFullScale = 32766 / 32768.0f;
  const std::vector<float> heard = recording.Heard();
  std::set<size_t> clippedSeconds;
  for (size_t i = 0; i < heard.size(); ++i) {
    if (std::abs(heard[i]) >= kFullScale) clippedSeconds.insert(i / (kMixRate * kMixChannels));
  }
  EXPECT_THAT(clippedSeconds, testing::IsEmpty());
  const float peak = 20 * std::log10(recording.Peak(0, recording.Seconds()));
  EXPECT_LE(peak, Limiter::kCeiling + 0.01f);
  EXPECT_GT(peak, Limiter::kCeiling - 1);
}

TEST(MovieScreen, ShowsAMovieLetterboxedToItsEndAndSkipsABrokenOne) {
  LogCapture log;
  Bitmap screen({32, 64});
  const SdlSurface surface = ViewAsSurface(screen);
  const SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  MixerAudio audio;
  MovieScreen movie(renderer.get(), audio);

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

// Minimised for a while, the movie holds its sound and then goes on with it. The recording is read by its shape, heard
// or not in steps of 50 ms, since a busy machine moves every sound by some tenths of a second: the beep, a gap, the
// movie, its hold, the rest of the movie. Had the movie opened a device of its own, the file would begin anew with it.
TEST(MovieScreen, AMovieIsHeardInTheGamesOwnMixSoThatARecordingKeepsWhatCameBeforeIt) {
  const RecordedMix recording;
  Bitmap screen({32, 64});
  const SdlSurface surface = ViewAsSurface(screen);
  const SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  {
    MixerAudio audio;
    const SoundId beep = audio.Open(Fixture("beep.ogg")).value();
    ASSERT_TRUE(Eventually([&] { return audio.IsReady(beep); }));
    const auto effects = audio.CreateChannel();
    effects->Play(beep, true);
    Sleep(0.6);
    effects->Stop();
    Sleep(0.3);

    MovieScreen movie(renderer.get(), audio);
    movie.PlayFullScreen(Fixture("red_second.mp4"), {});
    for (int steps = 0; movie.IsPlaying() && steps < 100; ++steps) {
      Sleep(0.05);
      movie.Advance(0.05);
      if (steps == 6) {
        movie.SetPaused(true);
        Sleep(0.5);
        movie.SetPaused(false);
      }
    }
    Sleep(0.3);
  }
  std::string heard;
  for (double t = 0; t + 0.05 <= recording.Seconds(); t += 0.05)
    heard += recording.Peak(t, t + 0.05) > kHeard ? '#' : '.';
  EXPECT_TRUE(std::regex_match(heard, std::regex(R"(\.*#{6,}\.{3,}#[#.]*#\.{5,}#[#.]*)"))) << heard;
}

}  // namespace
}  // namespace ilyra
