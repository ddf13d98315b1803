#pragma once

#include "engine/render/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// The hits and the seconds left to break a shield. It stays open for the whole fight, hidden between shields.
class BreakShieldUI final : public IlyraUIBase {
  ILYRA_COMPONENT(BreakShieldUI, IlyraUIBase);

 public:
  void Setup(float seconds) { spellTime = seconds; }
  // Shows a shield of that many hits and starts the countdown.
  void ActiveUI(int count);
  // These two do nothing while it is hidden. Hiding it closes the boss's banner too.
  void OnUpdateShieldValue(int left);
  void DisableUI();
  void KillCountDown();
  void OnClickCloseBtn() override;

 private:
  void OnTweenShieldSlider(float value) { slider_shieldBg->SetValue(value); }
  void OnTweenTimeSlider(float value);

  Ref<Object> activeObj;
  Ref<Slider> slider_shield;
  // Trails `slider_shield` by `fillSpeed` seconds.
  Ref<Slider> slider_shieldBg;
  Ref<Slider> slider_time;
  Ref<Text> timeText;
  Ref<CanvasGroup> canvasGroup;
  float fillSpeed = 0.3f;
  float FadeInTime = 0.8f;
  float spellTime = 0;
  // Of the whole shield.
  int currentShieldCount = 0;
};

}  // namespace ilyra
