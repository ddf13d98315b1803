#include "game/combat/hud/battle_boss_hp_slider.h"

#include "engine/scene/declare.h"
#include "game/combat/hud/gauge_math.h"
#include "game/combat/hud/trailing_bar.h"

namespace ilyra {

ILYRA_DECLARE(BattleBossHpSlider) {
  FIELD(textBossHpBarNum);
  FIELD(slider_0_img);
  FIELD(slider_1_img);
  FIELD(fake_silderImg);
  FIELD(fillImgs);
  FIELD(TweenfillImgs);
}

void BattleBossHpSlider::ShowBars(const BattleMobData& mob) {
  const auto [nowBarNum, fill] = BarStack::Of(mob.currentHp, mob.hp, mob.hpbarNum);
  ConfirmFillImg(nowBarNum);
  // On a new bar the trail starts from its top. A hit that took nothing has no trail to show.
  if (fill >= slider_1->GetValue() && fill != slider_0->GetValue()) slider_1->SetValue(1);
  DropBars(*slider_0, *slider_1, fill, fillSpeed);
}

void BattleBossHpSlider::ConfirmFillImg(int nowBarNum) {
  const int FilledIdx = nowBarNum % kColours;
  slider_0_img->picture = fillImgs[FilledIdx];
  slider_1_img->picture = TweenfillImgs[FilledIdx];
  fake_silderImg->picture = fillImgs[(FilledIdx + kColours - 1) % kColours];
  fake_silderImg->object().SetActive(nowBarNum > 0);
  textBossHpBarNum->text = nowBarNum > 0 ? "x" + std::to_string(nowBarNum) : "";
}

}  // namespace ilyra
