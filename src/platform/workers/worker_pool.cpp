/*
 * Runs queued jobs on threads that take them under the mutex and call them outside it.
 */
#include "platform/workers/worker_pool.h"

namespace ilyra {

WorkerPool::~WorkerPool() {
  const std::lock_guard lock(mutex);
  // A stopped wait still hands out a job that is queued, so the queue is emptied before the
  // threads, the last member, are stopped and joined.
  jobs.clear();
}

void WorkerPool::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  jobs.push_back(std::move(job));
  // With one thread idle, a second queued job makes 2 > 1 and starts another thread.
  if (jobs.size() > idleThreads && threads.size() < threadLimit) {
    threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  jobPosted.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
  while (const std::function<void()> job = WaitForJob(stop)) job();
}

std::function<void()> WorkerPool::WaitForJob(const std::stop_token& stop) {
  std::unique_lock lock(mutex);
  ++idleThreads;
  const bool hasJob = jobPosted.wait(lock, stop, [this] { return !jobs.empty(); });
  --idleThreads;
  if (!hasJob) return nullptr;
  std::function<void()> job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}

}  // namespace ilyra
