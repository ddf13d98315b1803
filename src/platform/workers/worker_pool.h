#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ilyra {

// Runs jobs on other threads, begun in the order in which they were posted. Threads are started as they are needed.
// Destroying the pool waits for the jobs that are running and drops the rest.
class WorkerPool {
 public:
  explicit WorkerPool(size_t threadLimit) : threadLimit(threadLimit) {}
  ~WorkerPool();

  // The job must not throw.
  void Post(std::function<void()> job);

  // The job's result or exception arrives in the future, which may be dropped without waiting.
  template <class Job>
  auto Run(Job job) {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    Post([task] { (*task)(); });
    return result;
  }

 private:
  void Work(const std::stop_token& stop);
  std::function<void()> WaitForJob(const std::stop_token& stop);

  const size_t threadLimit;
  std::mutex mutex;
  std::condition_variable_any jobPosted;
  std::deque<std::function<void()>> jobs;
  size_t idleThreads = 0;
  std::vector<std::jthread> threads;
};

template <class Future>
bool HasArrived(const Future& future) {
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace ilyra
