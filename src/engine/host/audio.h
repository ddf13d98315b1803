#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/host/asset_source.h"

namespace ilyra {

enum class SoundId : uint32_t {};

// One clip at a time plus any number of one-shots, under one volume. It falls silent when it is destroyed.
class AudioChannel {
 public:
  virtual ~AudioChannel() = default;
  virtual void Play(SoundId sound, bool loop) = 0;
  virtual void PlayOneShot(SoundId sound) = 0;
  // Stops the clip and leaves one-shots to ring out.
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  virtual void SetVolume(float volume) = 0;
};

// Without a sound device everything works, in silence.
class Audio {
 public:
  virtual ~Audio() = default;
  // Begins to decode an Ogg Vorbis file on a worker; nothing when it isn't one.
  virtual std::optional<SoundId> Open(const AssetFile& file) = 0;
  virtual bool IsReady(SoundId sound) const = 0;
  virtual void Close(SoundId sound) = 0;
  virtual std::unique_ptr<AudioChannel> CreateChannel() = 0;
};

}  // namespace ilyra
