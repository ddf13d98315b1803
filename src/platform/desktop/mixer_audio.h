#pragma once

#include <array>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/host/audio.h"
#include "platform/desktop/limiter.h"
#include "platform/desktop/vorbis.h"
#include "platform/workers/worker_pool.h"

namespace ilyra {

// Sound through SDL_mixer. Effects are decoded once, on a worker. Tunes stay compressed and are decoded as they play,
// which the mixer can do for one at a time: a tune that starts replaces any other. The device opens on a thread of its
// own, since that can take a good part of a second; the first sound that is played waits for it. Sound that arrives as
// it is to be heard, such as a movie's, is mixed in over the rest, so that the game has one output and a recording of
// it has one writer.
class MixerAudio : public Audio {
 public:
  // What is given runs on the opening thread before the device is opened, so that a test can make it late.
  explicit MixerAudio(std::function<void()> beforeOpening = nullptr);
  ~MixerAudio() override;

  std::optional<SoundId> Open(const AssetFile& file) override;
  bool IsReady(SoundId sound) const override;
  // What is playing the sound plays on.
  void Close(SoundId sound) override;
  std::unique_ptr<AudioChannel> CreateChannel() override;

  // Holds everything where it is, or lets it go on. The stream has a hold of its own.
  void SetPaused(bool paused);

  // Samples in the format of the mix, heard after those queued before them.
  void QueueStream(const Samples& sound);
  // A held stream keeps what is queued.
  void SetStreamPaused(bool paused);
  void ClearStream();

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
  static Opening OpenDevice(const std::function<void()>& beforeOpening);
  // Waits until the device has been opened, if it hasn't yet; false when there is none.
  bool EnsureOpen();
  void Hold(bool paused);
  void Start(const Channel& owner, SoundId sound, bool isOneShot, bool loop);
  int ChooseEffectVoice() const;
  bool IsSounding(int voice) const;
  void SetVolume(int voice, float volume);
  void Silence(int voice);
  // Runs on the device's thread, after the voices have been mixed: adds the stream and keeps the whole below full
  // scale.
  static void FinishMix(void* self, uint8_t* mix, int length);

  std::future<Opening> opening;
  bool isOpen = false;
  bool isPaused = false;
  std::unordered_map<SoundId, std::shared_ptr<Sound>> sounds;
  std::array<Voice, kEffectVoices + 1> voices;
  uint32_t lastId = 0;
  int64_t startCount = 0;
  // Shared with the device's thread.
  std::mutex streamMutex;
  std::deque<float> stream;
  bool isStreamPaused = false;
  // The device's thread's own.
  Limiter limiter{kMixChannels, kMixRate};
  WorkerPool workers{1};
};

}  // namespace ilyra
