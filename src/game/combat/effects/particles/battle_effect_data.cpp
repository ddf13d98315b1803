#include "game/combat/effects/particles/battle_effect_data.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(BattleEffectData) { FIELD(autoDestroyDelay); }

void BattleEffectData::Setup(std::string_view key) {
  Setup(key, object(), true);
  ps = &object().GetOrAddComponent<ParticleSystem>();
  ps->Play();
  autoStop = CallAfter(autoDestroyDelay, {this, &BattleEffectData::AutoStop});
}

void BattleEffectData::OnDestroy() {
  ObjectPoolData::OnDestroy();
  autoStop.Kill();
}

void BattleEffectData::AutoStop() {
  if (IsDestroyed) return;
  ps->Stop();
  // The pool's entry is another than this where the component had to be added to the copy.
  ObjectPoolManager::instance().DisableObject(*object().GetComponent<ObjectPoolData>());
}

}  // namespace ilyra
