#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/render/text.h"
#include "game/data/ilyra_element.h"
#include "game/framework/resources/object_pool_manager.h"

namespace ilyra {

// A floating damage number. Its clip gives it back to the pool.
class BattleDamageEffect : public Component {
  ILYRA_COMPONENT(BattleDamageEffect, Component);

 public:
  static constexpr int HASH_ANIM_DAMAGE_EFFECT = StateHash("anim_damage_effect");
  static constexpr int HASH_ANIM_DAMAGE_EFFECT_CRI = StateHash("anim_damage_effect_cri");

  void Setup(ObjectPoolData& entry, int damage, bool isCri, IlyraElement element);
  void OnAnimEventDestroy();

 private:
  Ref<Animator> animator;
  Ref<Text> textDamage;
  // What tells one element's figures from another's is their colour. The last is for no element.
  std::array<Color, 6> listNumberFont;
  // Flies off at random by up to the range, so that quick hits don't hide each other.
  Ref<Object> scatter;
  Vec2 scatterRange{0, 0};
  Ref<ObjectPoolData> goData;
};

}  // namespace ilyra
