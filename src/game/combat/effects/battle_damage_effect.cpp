/*
 * Fills in a pooled damage number, throws it off in a random direction and restarts its clip,
 * whose event hands the object back to the pool.
 */
#include "game/combat/effects/battle_damage_effect.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr float kScatterSeconds = 0.3f;

}  // namespace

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
  // The element's value is its index in the list, and `none` takes the last colour.
  textDamage->gradientBottom =
      element == IlyraElement::none ? listNumberFont.back() : listNumberFont.at(static_cast<size_t>(element));
  RandomStream& random = Random::Decoration();
  const Vec2 offset = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * scatterRange;
  // A reused object may still be moving from its last showing, and that tween would fight the new
  // one.
  Tween::Cancel(*scatter);
  // With a range of 40 and a draw of 0.5 the offset is 20, so the number starts at 10 and slides
  // to 20.
  scatter->position = offset / 2.0f;
  Tween::Move(*scatter, offset, kScatterSeconds).WithEase(Ease::outQuad);
  object().SetAsLastSibling();
  animator->Restart(isCri ? HASH_ANIM_DAMAGE_EFFECT_CRI : HASH_ANIM_DAMAGE_EFFECT);
}

void BattleDamageEffect::OnAnimEventDestroy() {
  if (goData && !goData->IsDestroyed) ObjectPoolManager::instance().HideObject(*goData);
}

}  // namespace ilyra
