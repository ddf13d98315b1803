/*
 * Plays music, looped effects and one-shots through three audio sources of its own. A music change
 * with a fade runs as one routine, held in trackChange: it lowers a volume factor to 0, waits for
 * that, loads and starts the new clip and raises the factor to 1. The fades are separate routines
 * that share bgmVolumeFactor and isChangingVolume, so killing trackChange does not stop a fade; a
 * fade in the opposite direction does.
 */
#include "game/framework/sound/sound_manager.h"

#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/framework/resources/resource_manager.h"

namespace ilyra {
namespace {

constexpr const char* kEffectFolder = "SoundFX/";
constexpr const char* kMusicFolder = "BGM/";

// A jingle without a name is the same mistake as a track without one, and says so in the same words.
void LogParameterError() { Log::Error("PlayBgm: 參數錯誤"); }

// Eases a fade at both ends: a progress of 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5. The
// clamp keeps a last frame that overshoots the time from passing the target.
float SmoothStep(float progress) {
  const float s = Clamp01(progress);
  return s * s * (3 - 2 * s);
}

}  // namespace

ILYRA_DECLARE(SoundManager) {}

void SoundManager::OnCreated() {
  const auto addSource = [this](const char* name) {
    return &Object::Create(name, &object()).AddComponent<AudioSource>();
  };
  bgmAudioSource = addSource("bgm");
  soundAudioSource = addSource("sound");
  soundAudioSourceLoop = addSource("soundLoop");
  bgmAudioSource->loop = true;
  events.Add(EventID::SettingsVolume, this, &SoundManager::OnSetCurrentVolume);
}

void SoundManager::Start() {
  const Settings& settings = host().settings;
  OnSetCurrentVolume(settings.GetFloat(KEY_VOLUME_BGM, kDefaultBgmVolume),
                     settings.GetFloat(KEY_VOLUME_SOUND, kDefaultSoundVolume));
}

void SoundManager::OnSetCurrentVolume(float bgmVolume, float soundVolume) {
  currentBgmVolume = bgmVolume;
  currentSoundVolume = soundVolume;
  bgmAudioSource->SetVolume(bgmVolume);
  bgmAudioSource->SetMuted(bgmVolume <= 0);
  for (AudioSource* source : {soundAudioSource.get(), soundAudioSourceLoop.get()}) {
    source->SetVolume(currentSoundVolume);
    source->SetMuted(currentSoundVolume <= 0);
  }
}

void SoundManager::PlaySound(std::string_view name) {
  ResourceManager::instance().Load(
      std::string(kEffectFolder).append(name),
      {this, [this](const Asset& asset) { soundAudioSource->PlayOneShot(asset.sound()); }});
}

void SoundManager::PlaySoundLoop(std::string_view name) {
  if (loopSoundDict.contains(name)) StopSoundLoop(name);
  // A second request while the first is still loading finds the name in the set and starts no
  // second load.
  if (loopsBeingLoaded.emplace(name).second) StartRoutine(StartLoop(std::string(name)));
}

Routine SoundManager::StartLoop(std::string name) {
  const SoundRef clip = (co_await ResourceManager::instance().StartLoad(kEffectFolder + name)).sound();
  // The name is gone from the set if StopSoundLoop ran during the load, and then the loop must not
  // start.
  if (!loopsBeingLoaded.erase(name) || !clip) co_return;
  loopSoundDict[name] = clip;
  soundAudioSourceLoop->loop = true;
  soundAudioSourceLoop->clip = clip;
  soundAudioSourceLoop->Play();
}

void SoundManager::StopSoundLoop(std::string_view name) {
  loopsBeingLoaded.erase(std::string(name));
  // Without an entry this name has no started loop, and the shared source, which may be playing
  // another one, is left alone.
  if (!loopSoundDict.erase(std::string(name))) return;
  soundAudioSourceLoop->Stop();
  soundAudioSourceLoop->clip = nullptr;
  soundAudioSourceLoop->loop = false;
}

void SoundManager::PlayBgm(std::string_view name, float fadeVolume, bool fade) {
  bgmAudioSource->loop = true;
  // An empty name must not get further, since to StartExchangeBgm it means to fade out and play
  // nothing.
  if (name.empty()) return LogParameterError();
  // A track that is on its way out has to be started again.
  if (name == currentPlayingBGM && !trackChange.IsRunning()) return;
  trackChange.Kill();
  if (bgmAudioSource->IsPlaying() && fade) {
    trackChange = StartRoutine(StartExchangeBgm(std::string(name), fadeVolume));
  } else {
    SetBgmVolume(0, 0);
    trackChange = StartRoutine(StartTrackOrNothing(std::string(name), fadeVolume));
  }
}

void SoundManager::StopBgm(float fadeVolume) {
  if (!bgmAudioSource->IsPlaying()) return;
  trackChange.Kill();
  trackChange = StartRoutine(StartExchangeBgm("", fadeVolume));
}

void SoundManager::PlayJungle(std::string_view name) {
  if (name.empty()) return LogParameterError();
  bgmAudioSource->loop = false;
  trackChange.Kill();
  trackChange = StartRoutine(StartTrackOrNothing(std::string(name), 0));
}

Routine SoundManager::StartExchangeBgm(std::string name, float fadeVolume) {
  SetBgmVolume(0, fadeVolume);
  // If a fade down was already running, the call above was ignored and this waits for that one to
  // finish.
  co_await Until([this] { return bgmVolumeFactor <= 0; });
  if (!name.empty()) {
    if (co_await StartTrack(name, fadeVolume)) co_return;
    Log::Warning("StartExchangeBgm: can't find {}{}", kMusicFolder, name);
    bgmAudioSource->clip = nullptr;
  }
  bgmAudioSource->Stop();
  currentPlayingBGM.clear();
}

Routine SoundManager::StartTrackOrNothing(std::string name, float fadeVolume) { co_await StartTrack(name, fadeVolume); }

Task<bool> SoundManager::StartTrack(std::string name, float fadeVolume) {
  const SoundRef clip = (co_await ResourceManager::instance().StartLoad(kMusicFolder + name)).sound();
  if (!clip) co_return false;
  bgmAudioSource->clip = clip;
  bgmAudioSource->Play();
  SetBgmVolume(1, fadeVolume);
  currentPlayingBGM = name;
  co_return true;
}

void SoundManager::SetBgmVolume(float toVolume, float changeTime) {
  StartRoutine(StartChangeBgmVolume(toVolume, changeTime));
}

Routine SoundManager::StartChangeBgmVolume(float to, float changeTime) {
  // A fade that cuts another short goes on from the factor reached: turned round at 0.4, a fade up
  // runs from 0.4 to 1 over its whole changeTime.
  const float from = bgmVolumeFactor;
  const bool isLowering = from > to;
  // A second fade in the same direction is dropped, so the first keeps its own duration.
  if (from == to || isChangingVolume == isLowering) co_return;
  isChangingVolume = isLowering;
  if (!isLowering) bgmAudioSource->SetMuted(false);

  const auto setFactor = [this](float factor) {
    bgmVolumeFactor = factor;
    bgmAudioSource->SetVolume(currentBgmVolume * factor);
  };
  // With a changeTime of 0 the loop is skipped, which also keeps the division below from a zero.
  for (float elapsed = 0; elapsed < changeTime && bgmVolumeFactor != to;) {
    elapsed += Time::smoothDeltaTime();
    setFactor(Lerp(from, to, SmoothStep(elapsed / changeTime)));
    co_await NextFrame();
    // A fade the other way has flipped the flag during the wait and owns the factor now.
    if (isChangingVolume != isLowering) co_return;
  }
  // The volume follows the factor also after a fade of no time: a jingle that comes after a fade-out is heard.
  setFactor(to);
  if (bgmVolumeFactor <= 0) bgmAudioSource->SetMuted(true);
}

}  // namespace ilyra
