/*
 * Plays effects on SDL_mixer's channels and one tune on its music player, and adds queued raw
 * samples to the finished mix. `Open` files a sound under a new id while a worker starts decoding
 * it; a `Channel` then goes through `Start`, which picks a voice and records its owner in
 * `voices`. The device comes through a future that `EnsureOpen` collects once, so playing,
 * streaming and the destructor call that first. The stream and its pause flag are shared with the
 * device's thread, under `streamMutex`.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "platform/common/owned_handle.h"
#include "platform/desktop/vorbis.h"

namespace ilyra {
namespace {

// Anything longer counts as a tune.
constexpr double kLongestEffectSeconds = 12;
constexpr int kBufferFrames = 1024;

bool TryToOpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The last 0 allows no change of format: SDL converts for the device if it must, so the mix is
  // floats at `kMixRate`, as `AsEffect` and `FinishMix` assume.
  if (Mix_OpenAudioDevice(kMixRate, AUDIO_F32SYS, kMixChannels, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

class MixerAudio::Sound {
 public:
  // The lambda reads the member through `this->`, because the parameter has been moved from by
  // then. The member is already set, being declared before `decoding`.
  Sound(AssetFile file, WorkerPool& workers)
      : file(std::move(file)),
        decoding(workers.Run([bytes = this->file.bytes] { return DecodeVorbis(*bytes, kLongestEffectSeconds); })) {}

  bool IsReady() const { return !decoding.valid() || HasArrived(decoding); }

  // Null when it is not an effect.
  Mix_Chunk* AsEffect() {
    // Blocks until the worker is done if `IsReady` was not awaited. Taking the result leaves the
    // future invalid, which `IsReady` counts as ready.
    if (decoding.valid()) samples = decoding.get();
    if (samples && !effect) {
      // The chunk points into `samples` without copying, so `samples` must not change or go while
      // the chunk lives. The length is in bytes: 1000 samples make 4000.
      effect.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()), samples->size() * sizeof(float)));
    }
    return effect.get();
  }

  Mix_Music* AsTune() {
    if (!tune) {
      // The tune is decoded out of `file` as it plays, so the bytes must outlive it. `SDL_TRUE`
      // hands `input` to the mixer to free.
      SDL_RWops* input = SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
      tune.reset(Mix_LoadMUSType_RW(input, MUS_OGG, SDL_TRUE));
      if (!tune) Log::Error("{} can't be played: {}", file.name, Mix_GetError());
    }
    return tune.get();
  }

 private:
  const AssetFile file;
  std::future<std::optional<Samples>> decoding;
  std::optional<Samples> samples;
  OwnedHandle<Mix_Chunk, Mix_FreeChunk> effect;
  OwnedHandle<Mix_Music, Mix_FreeMusic> tune;
};

// Keeps no voice numbers but finds its voices by their `owner`, so one that another channel has
// taken over simply no longer turns up. The destructor silences one-shots too, or `voices` would
// keep a pointer to a channel that is gone.
class MixerAudio::Channel : public AudioChannel {
 public:
  explicit Channel(MixerAudio& mixer) : mixer(mixer) {}
  ~Channel() override {
    ForEachVoice([this](int voice) { mixer.Silence(voice); });
  }

  void Play(SoundId sound, bool loop) override {
    Stop();
    mixer.Start(*this, sound, false, loop);
  }
  void PlayOneShot(SoundId sound) override { mixer.Start(*this, sound, true, false); }
  void Stop() override {
    ForEachVoice([this](int voice) {
      if (!mixer.voices[voice].isOneShot) mixer.Silence(voice);
    });
  }
  bool IsPlaying() const override {
    bool isPlaying = false;
    // A sound that ends by itself leaves its entry in `voices`, so the mixer has to be asked as
    // well.
    ForEachVoice([&](int voice) { isPlaying |= !mixer.voices[voice].isOneShot && mixer.IsSounding(voice); });
    return isPlaying;
  }
  void SetVolume(float newVolume) override {
    volume = newVolume;
    ForEachVoice([this](int voice) { mixer.SetVolume(voice, volume); });
  }

  float volume = 1;

 private:
  void ForEachVoice(auto action) const {
    for (int voice = 0; voice <= kTuneVoice; ++voice) {
      if (mixer.voices[voice].owner == this) action(voice);
    }
  }

  MixerAudio& mixer;
};

MixerAudio::Opening MixerAudio::OpenDevice(const std::function<void()>& beforeOpening) {
  if (beforeOpening) beforeOpening();
  Opening opened{.isOpen = TryToOpenDevice()};
  if (!opened.isOpen) {
    // Read before the second try, which can replace the message.
    opened.failure = SDL_GetError();
    // This driver keeps time like a real one, so sounds still end when they should.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    opened.isOpen = TryToOpenDevice();
  }
  // A voice's number is also its mixer channel, so there must be a channel for each effect voice.
  if (opened.isOpen) Mix_AllocateChannels(kEffectVoices);
  // This runs on a thread of its own, which SDL did not start and so would not free what it keeps for it.
  SDL_TLSCleanup();
  return opened;
}

MixerAudio::MixerAudio(std::function<void()> beforeOpening)
    : opening(std::async(std::launch::async, &MixerAudio::OpenDevice, std::move(beforeOpening))) {}

bool MixerAudio::EnsureOpen() {
  if (!opening.valid()) return isOpen;
  const Opening opened = opening.get();
  if (!opened.failure.empty())
    Log::Warning("No sound device could be opened, so the game is silent: {}", opened.failure);
  isOpen = opened.isOpen;
  // `SetPaused` only notes a pause that comes while the device is opening; here it takes effect.
  if (isOpen && isPaused) Hold(true);
  if (isOpen) Mix_SetPostMix(&MixerAudio::FinishMix, this);
  return isOpen;
}

// The order matters: the hook goes first, as it uses this object's members. Silencing the voices
// drops their hold on the sounds, so that `clear` frees the chunks and tunes while the mixer is
// still open.
MixerAudio::~MixerAudio() {
  if (!EnsureOpen()) return;
  Mix_SetPostMix(nullptr, nullptr);
  for (int voice = 0; voice <= kTuneVoice; ++voice) Silence(voice);
  sounds.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SoundId> MixerAudio::Open(const AssetFile& file) {
  if (!IsOggVorbis(*file.bytes)) return std::nullopt;
  const SoundId sound{++lastId};
  // Until the device is there, a sound is kept in case it opens.
  if (isOpen || opening.valid()) sounds.emplace(sound, std::make_shared<Sound>(file, workers));
  return sound;
}

bool MixerAudio::IsReady(SoundId sound) const {
  const auto found = sounds.find(sound);
  // An unknown id counts as ready, so that nobody waits for a sound that was closed, or never kept
  // for want of a device.
  return found == sounds.end() || found->second->IsReady();
}

void MixerAudio::Close(SoundId sound) { sounds.erase(sound); }

std::unique_ptr<AudioChannel> MixerAudio::CreateChannel() { return std::make_unique<Channel>(*this); }

void MixerAudio::SetPaused(bool paused) {
  if (paused == std::exchange(isPaused, paused)) return;
  // A device that is still opening is held once it is open.
  if (opening.valid() && !HasArrived(opening)) return;
  if (EnsureOpen()) Hold(paused);
}

void MixerAudio::Hold(bool paused) {
  constexpr int kAllEffects = -1;
  if (paused) {
    Mix_Pause(kAllEffects);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAllEffects);
    Mix_ResumeMusic();
  }
}

void MixerAudio::QueueStream(const Samples& sound) {
  // Empty input is turned away first, so it never waits for the device. Without a device nothing
  // is queued, as nothing would take it out again.
  if (sound.empty() || !EnsureOpen()) return;
  const std::scoped_lock lock(streamMutex);
  stream.insert(stream.end(), sound.begin(), sound.end());
}

void MixerAudio::SetStreamPaused(bool paused) {
  if (!EnsureOpen()) return;
  const std::scoped_lock lock(streamMutex);
  isStreamPaused = paused;
}

void MixerAudio::ClearStream() {
  if (!EnsureOpen()) return;
  const std::scoped_lock lock(streamMutex);
  stream.clear();
}

void MixerAudio::FinishMix(void* self, uint8_t* mix, int length) {
  MixerAudio& audio = *static_cast<MixerAudio*>(self);
  // The device hands over a buffer of whole frames, aligned for its samples.
  auto* const samples = reinterpret_cast<float*>(mix);
  // `length` is in bytes: 8192 of them are 2048 samples. If only 500 are queued, those are added
  // and the rest of the buffer stays as mixed. The lock ends before the limiter runs, so queueing
  // doesn't wait for it.
  const size_t count = static_cast<size_t>(length) / sizeof(float);
  {
    const std::scoped_lock lock(audio.streamMutex);
    if (!audio.isStreamPaused) {
      const size_t streamed = std::min(audio.stream.size(), count);
      for (size_t i = 0; i < streamed; ++i) samples[i] += audio.stream[i];
      audio.stream.erase(audio.stream.begin(), audio.stream.begin() + static_cast<ptrdiff_t>(streamed));
    }
  }
  audio.limiter.Process(samples, count / kMixChannels);
}

void MixerAudio::Start(const Channel& owner, SoundId id, bool isOneShot, bool loop) {
  if (!EnsureOpen()) return;
  const auto found = sounds.find(id);
  if (found == sounds.end()) return;
  const std::shared_ptr<Sound>& sound = found->second;
  Mix_Chunk* effect = sound->AsEffect();
  if (!effect && !sound->AsTune()) return;

  const int voice = effect ? ChooseEffectVoice() : kTuneVoice;
  // The old sound must be halted before its entry is overwritten, since that may free the samples
  // being played. The volume is set before playing, so that the sound doesn't begin at the last
  // one's level.
  Silence(voice);
  voices[voice] = {&owner, sound, isOneShot, ++startCount};
  SetVolume(voice, owner.volume);
  const int repeats = loop ? -1 : 0;
  if (effect) {
    Mix_PlayChannel(voice, effect, repeats);
  } else {
    Mix_PlayMusic(sound->AsTune(), repeats);
  }
}

// A free voice, or else that of the oldest one-shot.
int MixerAudio::ChooseEffectVoice() const {
  // Pairs compare by their first part, and false comes before true: a one-shot started 7th,
  // (false, 7), gives way before a played sound started 3rd, (true, 3). With no one-shots, the
  // oldest sound goes.
  const auto importance = [this](int voice) { return std::pair(!voices[voice].isOneShot, voices[voice].startOrder); };
  int chosen = 0;
  for (int voice = 0; voice < kEffectVoices; ++voice) {
    if (!IsSounding(voice)) return voice;
    if (importance(voice) < importance(chosen)) chosen = voice;
  }
  return chosen;
}

bool MixerAudio::IsSounding(int voice) const { return voice == kTuneVoice ? Mix_PlayingMusic() : Mix_Playing(voice); }

void MixerAudio::SetVolume(int voice, float volume) {
  // `MIX_MAX_VOLUME` is 128, so 0.5 becomes 64, and anything above 1 stays at 128.
  const int level = static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
  voice == kTuneVoice ? Mix_VolumeMusic(level) : Mix_Volume(voice, level);
}

void MixerAudio::Silence(int voice) {
  voice == kTuneVoice ? Mix_HaltMusic() : Mix_HaltChannel(voice);
  voices[voice] = {};
}

}  // namespace ilyra
