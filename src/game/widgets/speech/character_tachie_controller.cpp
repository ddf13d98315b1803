/*
 * Plays animation states on the layer that their name holds, and tints the layers of a portrait
 * alike. A tint is set at once or by a tween, and both go through `SetBrightness`. Pictures that a
 * portrait lacks are passed over.
 */
#include "game/widgets/speech/character_tachie_controller.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(CharacterTachieController) {
  FIELD(animatorEye_0);
  FIELD(animatorMouth_0);
  FIELD(animatorApaka);
  FIELD(imageCharacter);
  OPTIONAL_FIELD(imageEye_0);
  OPTIONAL_FIELD(imageMouth_0);
  OPTIONAL_FIELD(imageApaka);
  HANDLER(OnHideAnimatorComplete);
}

void CharacterTachieController::SetAnimatorState(std::string_view state, bool switchingEffect) {
  const auto names = [state](std::string_view layer) { return state.find(layer) != state.npos; };
  // The tests run in order, so a name that holds both "apaka" and "eye" plays on the first alone.
  if (names("apaka")) return animatorApaka->Play(state);
  if (switchingEffect) return;
  if (names("eye")) return animatorEye_0->Play(state);
  if (names("mouth")) animatorMouth_0->Play(state);
}

void CharacterTachieController::SetGrey(float value, bool tweenColor) {
  constexpr float kFadeTime = 0.1f;
  // A fade still running would go on overwriting the new brightness.
  if (greying) greying->Stop();
  if (!tweenColor) return SetBrightness(value);
  // Red can stand for the present brightness, since `SetBrightness` gives all three channels the
  // same value.
  greying = &Tween::Value(object(), imageCharacter->color.r, value, kFadeTime,
                          {this, &CharacterTachieController::SetBrightness});
}

void CharacterTachieController::SetBrightness(float value) {
  for (Graphic* layer : {imageCharacter.get(), imageEye_0.get(), imageMouth_0.get(), imageApaka.get()}) {
    if (layer) layer->color = {value, value, value, layer->color.a};
  }
}

void CharacterTachieController::EnableAnimator(bool enable) {
  animatorEye_0->SetEnabled(enable);
  animatorMouth_0->SetEnabled(enable);
}

void CharacterTachieController::OnHideAnimatorComplete(const std::string& param) {
  Object* layer = object().Find(param);
  Graphic* picture = layer ? layer->GetComponent<Graphic>() : nullptr;
  if (!picture) return;
  picture->color.a = 0;
  layer->SetActive(false);
}

}  // namespace ilyra
