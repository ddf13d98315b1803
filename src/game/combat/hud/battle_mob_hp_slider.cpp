/*
 * Shows the reported mob if its bar type is the one this gauge is for, and otherwise resets the
 * bars and hides. The bars move from where the front one stands to the new share of HP.
 */
#include "game/combat/hud/battle_mob_hp_slider.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/declare.h"
#include "game/combat/hud/gauge_math.h"
#include "game/combat/hud/trailing_bar.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

ILYRA_DECLARE(BattleMobHpSlider) {
  FIELD(mobHpBarType);
  FIELD(textHp);
  FIELD(slider_0);
  FIELD(slider_1);
  FIELD(textEnemyName);
  FIELD(spriteElement);
  FIELD(imageElement);
  FIELD(fillSpeed);
  FIELD(imageFill);
}

void BattleMobHpSlider::OnUpdateEnemyHp(bool show, std::optional<BattleMobData*> reported) {
  // No mob, a null one and `show` being false all end the same way, with the gauge hidden.
  const BattleMobData* mob = show ? reported.value_or(nullptr) : nullptr;
  const bool isMine = mob && mob->mobHpBarType == mobHpBarType;
  object().SetActive(isMine);
  if (!isMine) return ResetBars(*slider_0, *slider_1);

  ShowBars(*mob);
  textHp->text = std::to_string(std::max(0, mob->currentHp));
  // Shifted by one because the first picture is for no element.
  imageElement->picture = spriteElement.at(static_cast<int>(mob->element) + 1);
  textEnemyName->text = fmt::format("Lv.{}  {}", mob->level, mob->mobname);
  // The colour follows the mob's level minus hers: 12 against 10 gives 2.
  textEnemyName->color = MobNameColor(mob->level - IlyraPlayerData::instance().GetCurrentCharacterData()->Level);
}

void BattleMobHpSlider::ShowBars(const BattleMobData& mob) {
  const float from = slider_0->GetValue(), to = FillRatio(mob.currentHp, mob.hp);
  if (to < from) {
    DropBars(*slider_0, *slider_1, to, fillSpeed);
  } else {
    RaiseBars(*slider_0, *slider_1, from, to, fillSpeed);
  }
}

}  // namespace ilyra
