#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/current.h"
#include "engine/routine/routine.h"

namespace ilyra {

// A started routine together with the routines that it is waiting on, outermost first.
class Fiber : public std::enable_shared_from_this<Fiber> {
 public:
  Fiber(Routine routine, Lifetime owner);

  bool IsRunning() const;
  void Kill();
  // Takes a step if the wait is over.
  void Poll();
  void Step();

  void Enter(detail::PromiseBase& routine);
  // Without a condition the fiber sleeps until someone calls `Step`.
  void Sleep(std::function<bool()> condition);

 private:
  bool DropOrphanedRoutines();
  void Finish();

  std::optional<Routine> root;
  std::vector<detail::PromiseBase*> stack;
  Lifetime owner;
  std::function<bool()> isReady;
  int64_t sleptInFrame = 0;
  bool isAsleep = false;
  bool isStepping = false;
  bool isKilled = false;
};

class Scheduler : public Current<Scheduler> {
 public:
  ~Scheduler() { KillAll(); }

  RoutineHandle Start(Routine routine, Lifetime owner);
  void Step();
  void KillAll();

  // The fiber that is taking its step, if any.
  Fiber* stepping = nullptr;

 private:
  std::vector<std::shared_ptr<Fiber>> fibers;
};

}  // namespace ilyra
