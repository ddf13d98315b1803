/*
 * Starts each job on a thread and polls it from the main loop until its result can be handed over.
 */
#include "platform/common/background_jobs.h"

namespace ilyra {

// The flag is set before `jobs` is destroyed, because a future from `std::async` blocks there
// until its work ends.
BackgroundJobs::~BackgroundJobs() { isStopping = true; }

void BackgroundJobs::Settle() {
  for (const Job& job : jobs) {
    if (job.deadline) {
      job.work.wait_until(*job.deadline);
    } else {
      job.work.wait();
    }
  }
}

void BackgroundJobs::Start(std::function<void()> work, std::function<void()> done, Patience patience) {
  Job job{std::async(std::launch::async, std::move(work)), std::move(done)};
  if (patience) job.deadline = std::chrono::steady_clock::now() + *patience;
  CheckNextFrame(jobs.insert(jobs.end(), std::move(job)));
}

void BackgroundJobs::CheckNextFrame(std::list<Job>::iterator job) {
  queue.Post([this, job] {
    if (job->work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return CheckNextFrame(job);
    Job ended = std::move(*job);
    jobs.erase(job);
    // Rethrows what the work threw, with the job already off the list.
    ended.work.get();
    ended.done();
  });
}

}  // namespace ilyra
