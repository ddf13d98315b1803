/*
 * Gives game code its waits and its ways to start routines. A wait on time or frames fixes its end
 * when it is made, not when it is awaited. Routines start on the current scheduler, and the
 * `detail` functions that enter or sleep act on the fiber it is stepping, so they need one to be
 * running. Handles hold their fiber weakly, so one that has gone simply counts as not running.
 */
#include "engine/routine/routine.h"

#include "engine/core/time.h"
#include "engine/routine/scheduler.h"

namespace ilyra {
namespace {

// Frame times are floats; without this, 45 steps of 1/45 s could fall just short of a second.
constexpr double kRoundingSlack = 1e-5;

// The parameters are taken by value because the coroutine lives on after the call that made it.
Routine CallLater(float firstDelay, std::optional<float> interval, Callback<> callback) {
  co_await Seconds(firstDelay);
  callback();
  // Without an interval the callback runs once. Otherwise it repeats until the callback itself
  // turns empty.
  while (interval && callback) {
    co_await Seconds(*interval);
    callback();
  }
}

}  // namespace

void detail::EnterRoutine(PromiseBase& routine) { Scheduler::current().stepping->Enter(routine); }

void detail::SleepUntil(std::function<bool()> isReady) { Scheduler::current().stepping->Sleep(std::move(isReady)); }

std::weak_ptr<Fiber> detail::SleepUntilWoken() {
  // There is no condition to test, so the fiber is left for Wake to step.
  SleepUntil(nullptr);
  return Scheduler::current().stepping->weak_from_this();
}

void detail::Wake(const std::weak_ptr<Fiber>& fiber) {
  // The lock keeps the fiber alive during the step and fails if it has already gone.
  if (const auto sleeper = fiber.lock()) sleeper->Step();
}

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) {
  // Frames(2) made in frame 10 is over in frame 12.
  return {[end = Time::frameCount() + count] { return Time::frameCount() >= end; }, false};
}

Wait Seconds(float seconds) {
  return {[end = Time::time() + seconds - kRoundingSlack] { return Time::time() >= end; }, false};
}

Wait RealSeconds(float seconds) {
  return {[end = Time::realtime() + seconds - kRoundingSlack] { return Time::realtime() >= end; }, false};
}

Wait Until(std::function<bool()> condition) {
  // Has to be tested before the move, which takes the function away.
  const bool holds = condition();
  return {std::move(condition), holds};
}

Task<bool> UntilOrTimeout(std::function<bool()> condition, float seconds) {
  const double end = Time::time() + seconds - kRoundingSlack;
  // The condition is tested before the clock, so it wins if both come true in the same frame, and
  // it is tested once even with a timeout of 0.
  while (!condition()) {
    if (Time::time() >= end) co_return false;
    co_await NextFrame();
  }
  co_return true;
}

bool RoutineHandle::IsRunning() const {
  const auto target = fiber.lock();
  return target && target->IsRunning();
}

void RoutineHandle::Kill() {
  if (const auto target = fiber.lock()) target->Kill();
}

Wait RoutineHandle::operator co_await() const {
  // Captures a copy of the handle, since the awaited one may be a temporary that is gone before
  // the routine ends.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(Routine routine) { return Scheduler::current().Start(std::move(routine), {}); }

RoutineHandle StartRoutine(const Tracked& owner, Routine routine) {
  return Scheduler::current().Start(std::move(routine), owner.lifetime());
}

RoutineHandle CallAfter(float seconds, Callback<> callback) {
  return StartRoutine(CallLater(seconds, std::nullopt, std::move(callback)));
}

RoutineHandle CallRepeating(float firstDelay, float interval, Callback<> callback) {
  return StartRoutine(CallLater(firstDelay, interval, std::move(callback)));
}

}  // namespace ilyra
