/*
 * Waits for the logo's sound, plays the animation and then loads the boot scene. The sounds are
 * played by the two declared handlers, not by the routine.
 */
#include "game/startup/logo_scene.h"

#include "engine/scene/declare.h"
#include "engine/scene/scenes.h"
#include "game/framework/framework_hooks.h"

namespace ilyra {
namespace {

constexpr int HASH_ANIM_LOGO = StateHash("anim_CorvaneLogo");
constexpr float kLogoTime = 3;
constexpr float kLongestWaitForSound = 2;

}  // namespace

ILYRA_DECLARE(LogoScene) {
  FIELD(animator);
  FIELD(SOUND_FX_CORVANE_LOGO);
  FIELD(SOUND_FX_CORVANE_LOGO2);
  HANDLER(OnAnimPlaySound_Logo);
  HANDLER(OnAnimPlaySound_Logo2);
}

Routine LogoScene::ShowLogo() {
  audioSource = &object().GetOrAddComponent<AudioSource>();
  audioSource->clip = SOUND_FX_CORVANE_LOGO;
  // A sound that isn't ready after 2 seconds no longer holds up the animation, so the boot scene
  // is loaded after about 5 seconds at most.
  co_await UntilOrTimeout([this] { return Asset(audioSource->clip).IsReady(); }, kLongestWaitForSound);
  animator->Play(HASH_ANIM_LOGO);
  co_await Seconds(kLogoTime);
  if (!Scenes::current().Load("Bootup")) FrameworkHooks::instance().onSceneFailed("Bootup");
}

}  // namespace ilyra
