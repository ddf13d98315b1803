#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/routine/routine.h"
#include "game/combat/clip_event_relay.h"

namespace ilyra {

// The fairy's comings and goings: away for a random time, then there to be tapped for a while, and so on. Whatever she
// is told to do replaces what she was doing, so only one cycle ever runs.
class FairyAnimController : public ClipEventRelay {
  ILYRA_COMPONENT(FairyAnimController, ClipEventRelay);

 public:
  enum class FairyState { Hide, Show, Atk, Skill };

  // Starts a new absence, unless she is there or busy.
  void ShowFairy();
  // If she is there, she leaves and stays away until the next `ShowFairy`.
  void HideFairy();
  // False unless she is there to be tapped.
  bool Attack();
  // Ends when the skill's clip has played.
  Routine StartSkill(std::string p_skillAnim);
  // Counts `debugWaitTime` down by whole seconds.
  Routine DebugWaitForSeconds(float waitTime);

  void OnAnimAtk(float factor);
  void OnAnimAtkNoSp(float factor);
  void OnAnimRecoverHp();
  void OnAnimMoveIn() {}
  void OnAnimMoveOut() {}
  void OnAnimFadeout() {}
  void OnAnimSkill();

  FairyState currentFairyState = FairyState::Hide;
  float debugWaitTime = 0;

 private:
  void Begin(Routine routine);
  void Enter(FairyState state);
  void FlyOut();
  Routine ComeAndGo();
  Routine HideToShow();
  Routine ShowToHide();
  Routine AttackAndLeave();

  Ref<Animator> animatorFairy;
  // Her body, her wings and her potion are one rig.
  Ref<Rig> srFairy;
  // The tap target; active only while she is there.
  Ref<Object> goButton;
  RoutineHandle cycle;
};

}  // namespace ilyra
