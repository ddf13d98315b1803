// What a kill scatters: coins, drop icons and the ads chest. Each pops, then flies to its place on the HUD, and says
// so when it arrives. What it carries was credited before it appeared.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "game/framework/resources/object_pool_manager.h"

namespace ilyra {

class CoinDropout : public Component {
  ILYRA_COMPONENT(CoinDropout, Component);

 public:
  static constexpr const char* SOUNDFX_GET_SP = "get_sp";

  virtual void Setup(int64_t sp, ObjectPoolData* entry);
  // Called by the end of the pop clip.
  virtual void FlyToTarget();
  virtual void DestroyObject();

  Ref<Object> coinFlyTarget;
  int64_t sp = 0;
  Ref<ObjectPoolData> goData;
  bool isDestroyed = false;

  // Arrivals of coins and Violet, for every game of the process; every so many play the pick-up sound.
  static inline int playSoundCounter = 0;

 protected:
  void OnDestroy() override { isDestroyed = true; }
  // Counts the arrival and plays the sound when it is due.
  static void CountArrival();
};

class VioletDropout : public CoinDropout {
  ILYRA_COMPONENT(VioletDropout, CoinDropout);

 public:
  void Setup(int64_t sp, ObjectPoolData* entry) override;
  void DestroyObject() override;
};

// Sits below the object that the battle shows; that parent goes off again on arrival. Each drop pops from where the
// icon was placed, even when the last one of its kind is still on its way or has left the icon at the HUD.
class ItemDropout : public CoinDropout {
  ILYRA_COMPONENT(ItemDropout, CoinDropout);

 public:
  void Setup(int64_t sp, ObjectPoolData* entry) override;
  void DestroyObject() override;

 private:
  void Awake() override { restPosition = object().position; }

  Vec2 restPosition;
};

class ChestDropout : public ItemDropout {
  ILYRA_COMPONENT(ChestDropout, ItemDropout);

 public:
  void DestroyObject() override;
};

}  // namespace ilyra
