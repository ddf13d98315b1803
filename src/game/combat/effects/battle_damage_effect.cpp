#include "game/combat/effects/battle_damage_effect.h"

#include "engine/core/random.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BattleDamageEffect) {
  FIELD(animator);
  FIELD(textDamage);
  FIELD(listNumberFont);
  FIELD(scatter);
  FIELD(scatterRange);
  HANDLER(OnAnimEventDestroy);
}

void BattleDamageEffect::Setup(ObjectPoolData& entry, int damage, bool isCri, IlyraElement element) {
  goData = &entry;
  textDamage->text = std::to_string(damage);
  textDamage->gradientBottom =
      element == IlyraElement::none ? listNumberFont.back() : listNumberFont.at(static_cast<size_t>(element));
  RandomStream& random = Random::Decoration();
  scatter->position = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * scatterRange;
  object().SetAsLastSibling();
  animator->Restart(isCri ? HASH_ANIM_DAMAGE_EFFECT_CRI : HASH_ANIM_DAMAGE_EFFECT);
}

void BattleDamageEffect::OnAnimEventDestroy() {
  if (goData && !goData->IsDestroyed) ObjectPoolManager::instance().HideObject(*goData);
}

}  // namespace ilyra
