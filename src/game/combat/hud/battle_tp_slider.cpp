/*
 * Runs the TP gauge. A new count makes the slider glide from where it stands, while a new maximum
 * rescales it at once and picks the layout with one segment or two.
 */
#include "game/combat/hud/battle_tp_slider.h"

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/combat/heroine/character_controller_base.h"

namespace ilyra {

ILYRA_DECLARE(BattleTpSlider) {
  FIELD(sliderTp);
  FIELD(image_0);
  FIELD(image_1);
  FIELD(currentSilder);
}

// The battle reports the maximum as it starts, which may be before this does.
void BattleTpSlider::Awake() {
  OnUpdateMaxTp(CharacterControllerBase::DEFAULT_MAX_TP);
  events.Add(EventID::UpdateMaxTp, this, &Self::OnUpdateMaxTp);
}

void BattleTpSlider::OnDisable() { Tween::Cancel(*currentSilder); }

void BattleTpSlider::SetTpCount(int count) {
  constexpr float kSeconds = 0.1f;
  // A move still running must stop first, or two tweens would write the slider at once. The new
  // one starts at the value now shown, so the bar doesn't jump.
  Tween::Cancel(*currentSilder);
  Tween::Value(*currentSilder, sliderTp->GetValue(), static_cast<float>(count), kSeconds,
               {sliderTp.get(), &Slider::SetValue});
}

void BattleTpSlider::OnUpdateMaxTp(int maxTp) {
  constexpr float kExtendedShift = -71;
  const bool isExtended = maxTp != CharacterControllerBase::DEFAULT_MAX_TP;
  sliderTp->maxValue = static_cast<float>(maxTp);
  image_0->object().position = {isExtended ? kExtendedShift : 0, 0};
  image_1->object().SetActive(isExtended);
  // For example, segments 200 and 70 wide give 270 when extended and 200 otherwise.
  currentSilder->size.x = image_0->object().size.x + (isExtended ? image_1->object().size.x : 0);
}

}  // namespace ilyra
