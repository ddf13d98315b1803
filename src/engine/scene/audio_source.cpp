/*
 * Drives a host channel that Awake creates, so playing, stopping and the setters need Awake to
 * have run first.
 */
#include "engine/scene/audio_source.h"

#include "engine/host/host.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(AudioSource) {
  OPTIONAL_FIELD(clip);
  FIELD(loop);
  FIELD(volume);
  FIELD(mute);
}

void AudioSource::Awake() {
  channel = host().audio.CreateChannel();
  SetVolume(volume);
}

void AudioSource::Play() {
  if (!clip) return Stop();
  channel->Play(clip->id, loop);
  // Replaced only after the channel has switched, so the old clip stays held until then.
  playing = clip;
}

void AudioSource::Stop() {
  channel->Stop();
  playing = nullptr;
}

void AudioSource::PlayOneShot(const SoundRef& sound) {
  if (sound) channel->PlayOneShot(sound->id);
}

void AudioSource::SetVolume(float newVolume) {
  volume = Clamp01(newVolume);
  // Muting leaves `volume` as it is, for unmuting.
  channel->SetVolume(mute ? 0 : volume);
}

void AudioSource::SetMuted(bool muted) {
  mute = muted;
  SetVolume(volume);
}

}  // namespace ilyra
