#pragma once

#include "game/combat/hud/battle_mob_hp_slider.h"

namespace ilyra {

// A boss's HP as a stack of bars in turning colours, with the count of those left under the current one.
class BattleBossHpSlider final : public BattleMobHpSlider {
  ILYRA_COMPONENT(BattleBossHpSlider, BattleMobHpSlider);

 private:
  static constexpr int kColours = 3;

  void ShowBars(const BattleMobData& mob) override;
  void ConfirmFillImg(int nowBarNum);

  Ref<Text> textBossHpBarNum;
  Ref<Image> slider_0_img;
  Ref<Image> slider_1_img;
  // Lies under both bars in the colour of the next.
  Ref<Image> fake_silderImg;
  // The pictures of the front and the back bar; the first is that of the last bar.
  std::array<PictureRef, kColours> fillImgs;
  std::array<PictureRef, kColours> TweenfillImgs;
};

}  // namespace ilyra
