#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/manager.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

// One music track with fades, one looped effect and any number of one-shots, all by name. What is missing stays silent.
class SoundManager : public Manager<SoundManager> {
  ILYRA_COMPONENT(SoundManager, Component);

 public:
  static constexpr std::string_view KEY_VOLUME_BGM = "ilyra_settings_volume_bgm";
  static constexpr std::string_view KEY_VOLUME_SOUND = "ilyra_settings_volume_sound";
  static constexpr float kDefaultBgmVolume = 1;
  static constexpr float kDefaultSoundVolume = 0.5f;

  void PlaySound(std::string_view name);
  // A second loop replaces the first, and stopping either stops it. A stop also cancels a start that is still loading.
  void PlaySoundLoop(std::string_view name);
  void StopSoundLoop(std::string_view name);

  // `fadeVolume` is in seconds. With `fade`, a track that is playing fades out first.
  void PlayBgm(std::string_view name, float fadeVolume = 1, bool fade = true);
  void StopBgm(float fadeVolume = 1);
  // Plays a jingle once in place of the track.
  void PlayJungle(std::string_view name);
  // Empty when there is none. It changes when the new track starts, not when it is asked for.
  const std::string& CurrentPlayingBGM() const { return currentPlayingBGM; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnSetCurrentVolume(float bgmVolume, float soundVolume);
  void SetBgmVolume(float toVolume, float changeTime);
  Routine StartChangeBgmVolume(float to, float changeTime);
  Routine StartExchangeBgm(std::string name, float fadeVolume);
  // Tells whether the track exists.
  Task<bool> StartTrack(std::string name, float fadeVolume);
  Routine StartTrackOrNothing(std::string name, float fadeVolume);
  Routine StartLoop(std::string name);

  Ref<AudioSource> bgmAudioSource;
  Ref<AudioSource> soundAudioSource;
  Ref<AudioSource> soundAudioSourceLoop;
  std::string currentPlayingBGM;
  // Set by a fade down and cleared only by a fade up; each stops the other through it.
  bool isChangingVolume = false;
  float bgmVolumeFactor = 1;
  float currentBgmVolume = 1;
  float currentSoundVolume = 1;
  std::map<std::string, SoundRef, std::less<>> loopSoundDict;
  std::set<std::string, std::less<>> loopsBeingLoaded;
  // The change of track in progress. A later request takes over from it.
  RoutineHandle trackChange;
  EventSubscriptions events;
};

inline void PlaySound(std::string_view name) { SoundManager::instance().PlaySound(name); }

}  // namespace ilyra
