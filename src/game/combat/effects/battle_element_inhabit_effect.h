#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "game/data/ilyra_element.h"
#include "game/framework/resources/object_pool_manager.h"

namespace ilyra {

// The mark that tells a strong or a weak match of elements. It gives itself back to the pool.
class BattleElementInhabitEffect : public Component {
  ILYRA_COMPONENT(BattleElementInhabitEffect, Component);

 public:
  static constexpr int HASH_ANIM_DAMAGE_EFFECT = StateHash("anim_battle_element_inhabit");

  // Shows nothing for an even match.
  void Setup(ObjectPoolData& entry, IlyraElement atkElement, IlyraElement mobElement);
  void OnAnimEventDestroy();

 private:
  Ref<Animator> animator;
  Ref<Image> image;
  // By the attacking element: for a target that is weak to it, and for one that resists.
  std::array<PictureRef, 5> listSpriteWeak;
  std::array<PictureRef, 5> listSpriteReduce;
  Ref<ObjectPoolData> goData;
};

}  // namespace ilyra
