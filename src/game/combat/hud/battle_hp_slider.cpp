/*
 * Turns each report of her HP into a counting number, two moving bars, a floating number and a
 * change of portrait. Every report is measured against the HP last shown, which is then replaced.
 */
#include "game/combat/hud/battle_hp_slider.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/saturate.h"
#include "engine/scene/declare.h"
#include "game/combat/hud/gauge_math.h"
#include "game/combat/hud/trailing_bar.h"

namespace ilyra {
namespace {

constexpr int HASH_ANIM_HP_SUB = StateHash("anim_text_character_hp_sub");
constexpr int HASH_IS_IDLE = StateHash("anim_portrait_ilyra_idle");
constexpr int HASH_IS_HURT = StateHash("anim_portrait_ilyra_hurt");
// The share of her HP at which her face changes.
constexpr float VALUE_ACTIVE_PORTRAIT = 0.4f;
constexpr int kNumberCopies = 3;
constexpr float kRiseSeconds = 0.3f;
constexpr float kFallSeconds = 0.5f;

}  // namespace

ILYRA_DECLARE(BattleHpSlider) {
  FIELD(textHp);
  FIELD(textHpSub);
  FIELD(animatorTextHpSub);
  FIELD(animatorRolePortrait);
  FIELD(slider_0);
  FIELD(slider_1);
}

// The battle reports her HP as it starts, which may be before this does.
void BattleHpSlider::Awake() {
  // Three copies and the model make four numbers, so a fifth change takes over the first one. Both
  // lists must keep the same order, as one index serves them both.
  for (int i = 0; i < kNumberCopies; ++i) {
    Text& copy = Instantiate(*textHpSub, &object());
    listtextHpSubs.emplace_back(&copy);
    listAnimatorTextHpSub.emplace_back(copy.object().GetComponent<Animator>());
  }
  listtextHpSubs.push_back(textHpSub);
  listAnimatorTextHpSub.push_back(animatorTextHpSub);
  // Comes last because a report takes the index modulo the size of the list, which must not be 0.
  events.Add(EventID::UpdateHpSlider, this, &Self::OnUpdateHp);
}

void BattleHpSlider::OnUpdateHp(int hp, int maxHp) {
  hp = std::max(0, hp);
  const float ratio = FillRatio(hp, maxHp);
  // The first report has nothing to compare with, so it counts as no change and no number floats
  // up.
  const int before = std::exchange(tmpCurrentHp, hp).value_or(hp);
  const size_t number = std::exchange(nowIdx, (nowIdx + 1) % listtextHpSubs.size());
  if (hp != before) ShowChange(number, hp - before, ratio);

  // Measured against the back bar, which may still be trailing. With it at 0.8 and the front at
  // 0.5, a heal to 0.6 still counts as a fall.
  const bool hasFallen = ratio < slider_1->GetValue();
  const float seconds = hasFallen ? kFallSeconds : kRiseSeconds;
  // Stops the count of the previous report, or two tweens would write to the same text.
  Tween::Cancel(textHp->object());
  Tween::Value(textHp->object(), static_cast<float>(before), static_cast<float>(hp), seconds,
               {this, [this](float shown) { textHp->text = std::to_string(Saturate<int>(shown)); }});
  if (hasFallen) {
    DropBars(*slider_0, *slider_1, ratio, seconds);
  } else {
    RaiseBars(*slider_0, *slider_1, slider_1->GetValue(), ratio, seconds);
  }
}

void BattleHpSlider::ShowChange(size_t index, int change, float ratio) {
  listtextHpSubs[index]->text = std::to_string(change);
  listtextHpSubs[index]->color = change > 0 ? palette::kGood : palette::kDanger;
  listAnimatorTextHpSub[index]->Restart(HASH_ANIM_HP_SUB);
  // The face changes only if the direction fits too: a heal from 30 to 35 percent leaves it alone,
  // as does a hit down to 50.
  if (change > 0 && ratio >= VALUE_ACTIVE_PORTRAIT) animatorRolePortrait->Play(HASH_IS_IDLE);
  if (change < 0 && ratio <= VALUE_ACTIVE_PORTRAIT) animatorRolePortrait->Play(HASH_IS_HURT);
}

}  // namespace ilyra
