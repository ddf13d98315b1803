/*
 * Follows one tutorial step from its rule to its result. Begin resets the state and subscribes
 * only to the events that this goal needs; Reach then waits until the goal is settled, passed over
 * or out of time, and drops the subscriptions. Begin has to come first for each step.
 */
#include "game/story/tutorial/step_goal.h"

namespace ilyra {
namespace {

using enum StepRule::Goal;

constexpr int kTapsToLearn = 10;

}  // namespace

void StepGoal::Begin(const StepRule& newRule) {
  rule = newRule;
  count = 0;
  isClear = false;
  isTargetDead = false;
  events.Clear();
  if (rule.goal == Taps) events.Add(EventID::BattleTapAttack, this, &StepGoal::OnBattleTapAttack);
  if (rule.goal == ClickOrLevelUp) events.Add(EventID::CharacterLevelup, this, &StepGoal::OnTargetEventClear);
  if (rule.goal == SkillBeforeItDies) events.Add(EventID::BattleMobAnimEvent, this, &StepGoal::OnBattleMobAnimEvent);
  if (rule.goal == SkillBeforeItDies || rule.goal == ClickOrSkill) {
    events.Add(EventID::BattleSkillStart, this, &StepGoal::OnBattleSkillStart);
  }
}

Task<bool> StepGoal::Reach(std::function<bool()> isPassedOver) {
  const auto isOver = [&] { return IsSettled() || isPassedOver(); };
  if (rule.seconds > 0) {
    co_await UntilOrTimeout(isOver, rule.seconds);
  } else {
    // Without a time limit, a Time goal ends only when it is passed over, as IsSettled stays false
    // for it.
    co_await Until(isOver);
  }
  events.Clear();
  // Running out of time or being passed over also counts as success. Only a target that died
  // before the goal was cleared gives false.
  co_return isClear || !isTargetDead;
}

bool StepGoal::IsSettled() const {
  switch (rule.goal) {
    case None:
      return true;
    case Time:
      return false;
    case Taps:
      return count >= kTapsToLearn;
    default:
      return isClear || isTargetDead;
  }
}

}  // namespace ilyra
