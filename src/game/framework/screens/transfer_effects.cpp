/*
 * Plays the effects with which screens come and go, as tweens on scale and alpha or as clips of
 * the screen's animator. Closing also destroys the screen, after a delay that lets the effect
 * finish.
 */
#include "game/framework/screens/transfer_effects.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace ilyra {
namespace {

constexpr int HASH_UI_OPEN = StateHash("open");
constexpr int HASH_UI_CLOSE = StateHash("close");
constexpr float kEffectTime = 0.15f;
// Longer than `kEffectTime`, so a closing tween has 0.05 seconds to spare before its screen is
// destroyed.
constexpr float kDestroyDelay = 0.2f;
constexpr Vec2 kPopupScale{0.8f, 0.8f};

// Returns the clip's length.
float PlayState(Object& screen, int state) {
  auto* animator = screen.GetComponent<Animator>();
  if (!animator) {
    Log::Error("{} has no animator for its transfer effect", screen.name);
    return 0;
  }
  animator->Play(state);
  // Read after `Play`, as the length wanted is that of the state just started. Without an animator
  // the length is 0, and a closing screen is then destroyed with no delay.
  return animator->CurrentLength();
}

}  // namespace

void PlayOpeningEffect(Object& screen, TransferEffect effect) {
  auto& group = screen.GetOrAddComponent<CanvasGroup>();
  switch (effect) {
    case TransferEffect::NONE:
      return;
    case TransferEffect::POPUP:
      screen.scale = kPopupScale;
      Tween::Scale(screen, {1, 1}, kEffectTime).WithEase(Ease::inOutSine);
      // A popup is a fade with scaling added, so it goes on into the next case.
      [[fallthrough]];
    case TransferEffect::FADE:
      group.alpha = 0;
      Tween::Alpha(group, 1, kEffectTime);
      return;
    case TransferEffect::ANIMATION:
      PlayState(screen, HASH_UI_OPEN);
      return;
  }
  // Each known effect returns above, so only a value outside the enumeration gets here.
  Log::Error("OpenUI<T>: TransferEffect not implemented");
}

void PlayClosingEffect(Object& screen, TransferEffect effect) {
  auto& group = screen.GetOrAddComponent<CanvasGroup>();
  group.interactable = false;
  switch (effect) {
    case TransferEffect::NONE:
      return screen.Destroy();
    case TransferEffect::POPUP:
      Tween::Scale(screen, kPopupScale, kEffectTime).WithEase(Ease::inOutSine);
      [[fallthrough]];
    case TransferEffect::FADE:
      Tween::Alpha(group, 0, kEffectTime);
      return screen.Destroy(kDestroyDelay);
    case TransferEffect::ANIMATION:
      return screen.Destroy(PlayState(screen, HASH_UI_CLOSE));
  }
  Log::Error("CloseUI: TransferEffect not implemented");
  screen.Destroy();
}

}  // namespace ilyra
