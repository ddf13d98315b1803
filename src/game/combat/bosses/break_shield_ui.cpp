/*
 * Runs a shield's gauge and countdown on tweens. `Setup` has to supply the seconds before
 * `ActiveUI` starts the countdown. Each hit then moves the front bar at once and lets the back bar
 * follow, until `DisableUI` stops the tweens and resets the bars for the next shield.
 */
#include "game/combat/bosses/break_shield_ui.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/scene/declare.h"
#include "game/combat/bosses/boss_screens.h"
#include "game/combat/hud/gauge_math.h"

namespace ilyra {

ILYRA_DECLARE(BreakShieldUI) {
  FIELD(activeObj);
  FIELD(slider_shield);
  FIELD(slider_shieldBg);
  FIELD(slider_time);
  FIELD(timeText);
  FIELD(canvasGroup);
  FIELD(fillSpeed);
  FIELD(FadeInTime);
}

void BreakShieldUI::ActiveUI(int count) {
  activeObj->SetActive(true);
  currentShieldCount = count;
  Tween::Alpha(*canvasGroup, 1, FadeInTime);
  KillCountDown();
  // Runs from the slider's present value, which `DisableUI` leaves at 1.
  Tween::Value(slider_time->object(), slider_time->GetValue(), 0, spellTime, {this, &Self::OnTweenTimeSlider});
}

void BreakShieldUI::OnUpdateShieldValue(int left) {
  if (!activeObj->IsActive()) return;
  const float value = FillRatio(left, currentShieldCount), trail = slider_shieldBg->GetValue();
  slider_shield->SetValue(value);
  // The trail sets off again from where it stands, so quick hits don't leave two tweens pulling at
  // one bar.
  Tween::Cancel(slider_shieldBg->object());
  // Only a loss is animated; a value level with the trail or above it moves the trail at once.
  if (value >= trail) return OnTweenShieldSlider(value);
  Tween::Value(slider_shieldBg->object(), trail, value, fillSpeed, {this, &Self::OnTweenShieldSlider});
}

void BreakShieldUI::DisableUI() {
  if (!activeObj->IsActive()) return;
  Tween::Cancel(canvasGroup->object());
  canvasGroup->alpha = 0;
  activeObj->SetActive(false);
  KillCountDown();
  Tween::Cancel(slider_shieldBg->object());
  // Comes after the cancelling, since a running tween would overwrite the refilled bars.
  for (Slider* slider : {slider_shield, slider_shieldBg, slider_time}) slider->SetValue(1);
  CloseBossBanners();
}

void BreakShieldUI::KillCountDown() { Tween::Cancel(slider_time->object()); }

void BreakShieldUI::OnClickCloseBtn() {
  KillCountDown();
  CloseBossBanners();
  Base::OnClickCloseBtn();
}

void BreakShieldUI::OnTweenTimeSlider(float value) {
  slider_time->SetValue(value);
  // With 10 seconds in all and the slider at 0.5, the text reads 5.0.
  timeText->text = fmt::format("{:.1f}", spellTime * value);
}

}  // namespace ilyra
