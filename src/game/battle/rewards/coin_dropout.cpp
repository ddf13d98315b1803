#include "game/battle/rewards/coin_dropout.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/declare.h"
#include "game/data/ilyra_define_asset.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace ilyra {

ILYRA_DECLARE(CoinDropout) {
  OPTIONAL_FIELD(coinFlyTarget);
  HANDLER(FlyToTarget);
}
ILYRA_DECLARE(VioletDropout) {}
ILYRA_DECLARE(ItemDropout) {}
ILYRA_DECLARE(ChestDropout) {}

void CoinDropout::CountArrival() {
  // A constant below 1 would divide by zero; it counts as 1.
  const int every = std::max(IlyraDefineAsset::instance().spSoundCounterMod, 1);
  if (++playSoundCounter % every == 0) PlaySound(SOUNDFX_GET_SP);
}

void CoinDropout::Setup(int64_t amount, ObjectPoolData* entry) {
  sp = amount;
  goData = entry;
}

void CoinDropout::FlyToTarget() {
  if (auto* animator = object().GetComponent<Animator>()) animator->SetEnabled(false);
  if (!coinFlyTarget) {
    DestroyObject();
    return;
  }
  Tween::MoveWorld(object(), coinFlyTarget->WorldPosition(), Random::Range(0.3f, 1.3f))
      .WithEase(Ease::inQuart)
      .OnComplete({this, &CoinDropout::DestroyObject});
}

void CoinDropout::DestroyObject() {
  if (isDestroyed) {
    SendEvent(EventID::MenuUiUpdateSp);
    return;
  }
  CountArrival();
  SendEvent(EventID::MenuUiUpdateSp, sp);
  // Leaving the battle clears the pools while coins may still be flying; such a coin goes with its pool.
  if (goData && !goData->IsDestroyed) ObjectPoolManager::instance().HideObject(*goData);
}

void VioletDropout::Setup(int64_t amount, ObjectPoolData* /*entry*/) { sp = amount; }

void VioletDropout::DestroyObject() {
  CountArrival();
  SendEvent(EventID::UpdateVioletAmount, sp);
  object().SetActive(false);
}

void ItemDropout::Setup(int64_t /*sp*/, ObjectPoolData* /*entry*/) {
  // The flight leaves the icon at its target and its animator frozen at the end of the pop.
  Tween::Cancel(object());
  object().position = restPosition;
  for (Animator* animator : object().GetComponentsInChildren<Animator>(true)) {
    animator->SetEnabled(true);
    animator->Rewind();
  }
}

void ItemDropout::DestroyObject() {
  PlaySound(SOUNDFX_GET_SP);
  if (Object* holder = object().parent()) holder->SetActive(false);
}

void ChestDropout::DestroyObject() {
  PlaySound(SOUNDFX_GET_SP);
  SendEvent(EventID::MenuUiEnableAdsBtn);
  if (Object* holder = object().parent()) holder->SetActive(false);
}

}  // namespace ilyra
