#pragma once

#include <array>
#include <future>
#include <string>
#include <unordered_map>

#include "engine/host/audio.h"
#include "platform/workers/worker_pool.h"

namespace ilyra {

// Sound through SDL_mixer. Effects are decoded once, on a worker. Tunes stay compressed and are decoded as they play,
// which the mixer can do for one at a time: a tune that starts replaces any other. The device opens on a thread of its
// own, since that can take a good part of a second; the first sound that is played waits for it.
class MixerAudio : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  std::optional<SoundId> Open(const AssetFile& file) override;
  bool IsReady(SoundId sound) const override;
  // What is playing the sound plays on.
  void Close(SoundId sound) override;
  std::unique_ptr<AudioChannel> CreateChannel() override;

  // Holds everything where it is, or lets it go on.
  void SetPaused(bool paused);

 private:
  class Channel;
  class Sound;
  // One of the things that the mixer can play at once.
  struct Voice {
    const Channel* owner = nullptr;
    std::shared_ptr<Sound> sound;
    bool isOneShot = false;
    int64_t startOrder = 0;
  };
  static constexpr int kEffectVoices = 32;
  static constexpr int kTuneVoice = kEffectVoices;

  struct Opening {
    bool isOpen = false;
    // Why the system's own device failed, when the game fell back on a silent one.
    std::string failure;
  };
  static Opening OpenDevice();
  // Waits until the device has been opened, if it hasn't yet; false when there is none.
  bool EnsureOpen();
  void Hold(bool paused);
  void Start(const Channel& owner, SoundId sound, bool isOneShot, bool loop);
  int ChooseEffectVoice() const;
  bool IsSounding(int voice) const;
  void SetVolume(int voice, float volume);
  void Silence(int voice);

  std::future<Opening> opening;
  bool isOpen = false;
  bool isPaused = false;
  std::unordered_map<SoundId, std::shared_ptr<Sound>> sounds;
  std::array<Voice, kEffectVoices + 1> voices;
  uint32_t lastId = 0;
  int64_t startCount = 0;
  WorkerPool workers{1};
};

}  // namespace ilyra
