/*
 * Takes over the animator's root motion and divides it by the parent's scale, so a root x of 100
 * under scale 2 becomes 50; zero scales are skipped.
 */
#include "game/combat/effects/motions/root_motion_script.h"

#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(RootMotionScript) {}

void RootMotionScript::Start() {
  canvas = object().parent();
  animator = object().GetComponent<Animator>();
  if (animator) animator->HandleRootMotion({this, &RootMotionScript::OnAnimatorMove});
}

void RootMotionScript::OnAnimatorMove() {
  if (!animator || !canvas || canvas->scale.x == 0 || canvas->scale.y == 0) return;
  object().position = animator->RootPosition() / canvas->scale;
}

}  // namespace ilyra
