/*
 * Picks the picture for a strong or weak match of elements and plays its clip, or gives the object
 * back at once when the factor is exactly 1.
 */
#include "game/combat/effects/battle_element_inhabit_effect.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BattleElementInhabitEffect) {
  FIELD(animator);
  FIELD(image);
  FIELD(listSpriteWeak);
  FIELD(listSpriteReduce);
  HANDLER(OnAnimEventDestroy);
}

void BattleElementInhabitEffect::Setup(ObjectPoolData& entry, IlyraElement atkElement, IlyraElement mobElement) {
  // Has to be set before the early return below, which hands back this very entry.
  goData = &entry;
  const float factor = ElementMultiplier(atkElement, mobElement);
  if (factor == 1) return OnAnimEventDestroy();
  image->picture = (factor > 1 ? listSpriteWeak : listSpriteReduce).at(static_cast<size_t>(atkElement));
  animator->Restart(HASH_ANIM_DAMAGE_EFFECT);
}

void BattleElementInhabitEffect::OnAnimEventDestroy() {
  if (goData) ObjectPoolManager::instance().DisableObject(*goData);
}

}  // namespace ilyra
