#pragma once

#include <memory>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace ilyra {

// Plays one clip, and any number of one-shots that leave it alone. It falls silent when it is destroyed.
class AudioSource : public Component {
  ILYRA_COMPONENT(AudioSource, Component);

 public:
  void Play();
  void Stop();
  bool IsPlaying() const { return channel->IsPlaying(); }
  void PlayOneShot(const SoundRef& sound);

  float GetVolume() const { return volume; }
  void SetVolume(float newVolume);
  bool IsMuted() const { return mute; }
  void SetMuted(bool muted);

  SoundRef clip;
  bool loop = false;

 private:
  void Awake() override;

  float volume = 1;
  bool mute = false;
  // Kept so that what is playing stays loaded when `clip` is replaced.
  SoundRef playing;
  std::unique_ptr<AudioChannel> channel;
};

}  // namespace ilyra
