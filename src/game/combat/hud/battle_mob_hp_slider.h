#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/slider.h"
#include "game/combat/mobs/battle_mob_data.h"

namespace ilyra {

// The gauge for mobs of one `MobHpBarType`. The HUD has one for each; all hear every report, and the others hide.
class BattleMobHpSlider : public Component {
  ILYRA_COMPONENT(BattleMobHpSlider, Component);

 public:
  void OnUpdateEnemyHp(bool show, std::optional<BattleMobData*> mob);
  // Darkens the bar; 1 leaves it as it is.
  void OnTweenColor(float v) { imageFill->color = {v, v, v, 1}; }

 protected:
  virtual void ShowBars(const BattleMobData& mob);

  // The front bar, and the back bar that trails it by `fillSpeed` seconds.
  Ref<Slider> slider_0;
  Ref<Slider> slider_1;
  float fillSpeed = 0.5f;

 private:
  // It listens from the moment it exists, since it is hidden until its first mob.
  void Awake() override { events.Add(EventID::UpdateMobHpSlider, this, &Self::OnUpdateEnemyHp); }

  MobHpBarType mobHpBarType = MobHpBarType::small;
  Ref<Text> textHp;
  Ref<Text> textEnemyName;
  // By element, starting with none.
  std::array<PictureRef, 6> spriteElement;
  Ref<Image> imageElement;
  Ref<Image> imageFill;
  EventSubscriptions events;
};

}  // namespace ilyra
