#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "game/data/battle_anim_event.h"
#include "game/framework/events/event_manager.h"
#include "game/story/tutorial/step_rules.h"

namespace ilyra {

// Watches for the player to do what the current tutorial step asks.
class StepGoal : public Tracked {
 public:
  // Forgets all that was done so far and listens for the events that the rule needs.
  void Begin(const StepRule& newRule);
  // Ends when the goal is met or `isPassedOver` holds, and stops listening. False if it can no longer be met.
  Task<bool> Reach(std::function<bool()> isPassedOver);
  // For a click on the step's target.
  void UpdateTutoCompleteFlag() { isClear = true; }

 private:
  bool IsSettled() const;
  void OnBattleTapAttack() { ++count; }
  void OnBattleSkillStart(int buttonIndex) { isClear |= buttonIndex == 0; }
  void OnBattleMobAnimEvent(BattleAnimEvent event) { isTargetDead |= event == BattleAnimEvent::MobDie; }
  void OnTargetEventClear() { isClear = true; }

  StepRule rule;
  int count = 0;
  bool isClear = false;
  bool isTargetDead = false;
  EventSubscriptions events;
};

}  // namespace ilyra
