/*
 * Runs each started routine as a stack of coroutine frames and resumes only the innermost.
 * Awaiting a routine pushes it through Enter, and its end pops it, so the waiting one goes on
 * within the same step. A step lasts until Sleep is called or the fiber stops running; Poll
 * decides once a frame whether the next is due.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace ilyra {

Fiber::Fiber(Routine routine, Lifetime owner) : root(std::move(routine)), owner(std::move(owner)) {
  Enter(*root->promise);
}

bool Fiber::IsRunning() const {
  return !isKilled && !stack.empty() && !owner.HasEnded() && !stack[0]->owner.HasEnded();
}

void Fiber::Kill() {
  isKilled = true;
  // A frame can't be destroyed while it executes, so mid-step this only sets the flag and Step
  // finishes at its end.
  if (!isStepping) Finish();
}

void Fiber::Poll() {
  if (!IsRunning()) return Finish();
  if (DropOrphanedRoutines()) return Step();
  // No condition means that only a wake ends the sleep. A condition set in frame 10 is first
  // tested in frame 11.
  if (!isReady || sleptInFrame == Time::frameCount()) return;
  try {
    if (!isReady()) return;
  } catch (const std::exception& exception) {
    Log::Error("Exception in a routine's condition: {}", exception.what());
    return Kill();
  }
  Step();
}

void Fiber::Step() {
  // KillAll may drop the list's reference in the middle of a step.
  const auto keepAlive = shared_from_this();
  Fiber* const outer = std::exchange(Scheduler::current().stepping, this);
  isStepping = true;
  isAsleep = false;
  while (!isAsleep && IsRunning()) {
    DropOrphanedRoutines();
    detail::PromiseBase* const innermost = stack.back();
    innermost->handle.resume();
    if (innermost->handle.done()) stack.pop_back();
  }
  isStepping = false;
  Scheduler::current().stepping = outer;

  if (stack.empty() && root) Guarded("a routine", [this] { root->await_resume(); });
  if (!IsRunning()) Finish();
}

void Fiber::Enter(detail::PromiseBase& routine) { stack.push_back(&routine); }

void Fiber::Sleep(std::function<bool()> condition) {
  isReady = std::move(condition);
  sleptInFrame = Time::frameCount();
  isAsleep = true;
}

// Their frames belong to the routines that await them, which destroy them as they go on.
bool Fiber::DropOrphanedRoutines() {
  const auto orphan = std::ranges::find_if(stack, [](const auto* routine) { return routine->owner.HasEnded(); });
  if (orphan == stack.end()) return false;
  // With A awaiting B awaiting C, losing B's object leaves only A.
  stack.erase(orphan, stack.end());
  return true;
}

void Fiber::Finish() {
  stack.clear();
  isReady = nullptr;
  root.reset();
}

RoutineHandle Scheduler::Start(Routine routine, Lifetime owner) {
  const auto fiber = std::make_shared<Fiber>(std::move(routine), std::move(owner));
  fibers.push_back(fiber);
  fiber->Step();
  return RoutineHandle(fiber);
}

void Scheduler::Step() {
  // By index, since a step may start further routines.
  for (size_t i = 0; i < fibers.size(); ++i) fibers[i]->Poll();
  std::erase_if(fibers, [](const auto& fiber) { return !fiber->IsRunning(); });
}

void Scheduler::KillAll() {
  for (const auto& fiber : std::exchange(fibers, {})) fiber->Kill();
}

}  // namespace ilyra
