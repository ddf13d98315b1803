#pragma once

#include "engine/animation/animator.h"

namespace ilyra {

// Applies its animator's root motion in the units of a scaled parent.
class RootMotionScript : public Component {
  ILYRA_COMPONENT(RootMotionScript, Component);

 private:
  void Start() override;
  void OnAnimatorMove();

  Ref<Object> canvas;
  Ref<Animator> animator;
};

}  // namespace ilyra
