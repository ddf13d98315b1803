#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>

#include "engine/host/main_loop_queue.h"

namespace ilyra {

// Runs slow, rare work (a web request, unpacking a bundle) on threads of its own and hands each result to the main
// loop. The main loop asks once a frame, so results that are ready together arrive in the order the jobs were started,
// and completions never leave the main thread.
class BackgroundJobs {
 public:
  // Set when the game shuts down, which waits for the jobs: long work should look at it now and then.
  using StopFlag = std::atomic<bool>;
  // How long after a job's start `Settle` waits for it; nothing means until it ends.
  using Patience = std::optional<std::chrono::milliseconds>;

  explicit BackgroundJobs(MainLoopQueue& queue) : queue(queue) {}
  ~BackgroundJobs();

  template <class Result>
  void Run(std::function<Result(const StopFlag&)> work, std::function<void(const Result&)> done,
           Patience patience = {}) {
    auto result = std::make_shared<Result>();
    Start([this, result, work = std::move(work)] { *result = work(isStopping); },
          [result, done = std::move(done)] { done(*result); }, patience);
  }

  // Blocks until the running jobs have ended or used up their patience, for runs that must repeat exactly.
  void Settle();

 private:
  struct Job {
    std::future<void> work;
    std::function<void()> done;
    std::optional<std::chrono::steady_clock::time_point> deadline;
  };

  void Start(std::function<void()> work, std::function<void()> done, Patience patience);
  void CheckNextFrame(std::list<Job>::iterator job);

  MainLoopQueue& queue;
  StopFlag isStopping = false;
  std::list<Job> jobs;
};

}  // namespace ilyra
