#pragma once

#include "engine/animation/animator.h"
#include "engine/routine/routine.h"
#include "engine/scene/audio_source.h"

namespace ilyra {

// Shows the maker's logo and goes on to the boot scene.
class LogoScene : public Component {
  ILYRA_COMPONENT(LogoScene, Component);

 private:
  void Start() override { StartRoutine(ShowLogo()); }
  Routine ShowLogo();
  void OnAnimPlaySound_Logo() { audioSource->PlayOneShot(SOUND_FX_CORVANE_LOGO); }
  void OnAnimPlaySound_Logo2() { audioSource->PlayOneShot(SOUND_FX_CORVANE_LOGO2); }

  Ref<Animator> animator;
  Ref<AudioSource> audioSource;
  SoundRef SOUND_FX_CORVANE_LOGO;
  SoundRef SOUND_FX_CORVANE_LOGO2;
};

}  // namespace ilyra
