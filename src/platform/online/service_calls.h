// What the clients of the outside services share.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/time.h"
#include "engine/host/outcome.h"
#include "engine/host/web.h"
#include "engine/routine/routine.h"

namespace ilyra {

Task<WebResponse> Fetch(WebRequest request);

// For a service that answers with a JSON object. A refusal's "error" member becomes the outcome's status.
Task<Outcome<nlohmann::json>> FetchObject(WebRequest request);

// With a token, the request is made as its user.
WebRequest JsonRequest(std::string method, std::string url, std::string json, const std::string& token = {});

// What went wrong with a request that did not succeed.
std::string DescribeFailure(const WebResponse& response);

// Hands a failure on as that of a request with another kind of result.
template <class T, class Other>
Outcome<T> FailureOf(const Outcome<Other>& failed) {
  return {.completion = failed.completion, .error = failed.error, .status = failed.status};
}

// Runs the request and answers with its outcome, never within the call that starts it.
template <class T>
Routine Answer(Task<Outcome<T>> request, OnOutcome<T> done) {
  const int64_t firstFrame = Time::frameCount();
  const Outcome<T> outcome = co_await std::move(request);
  if (Time::frameCount() == firstFrame) co_await NextFrame();
  done(outcome);
}

template <class T>
Task<Outcome<T>> Immediately(Outcome<T> outcome) {
  co_return outcome;
}

// Runs requests of which only the latest counts.
template <class T>
class LatestRequest : public Tracked {
 public:
  void Start(Task<Outcome<T>> request, OnOutcome<T> done) {
    Cancel();
    receiver = std::move(done);
    running = StartRoutine(Answer<T>(std::move(request), {this, &LatestRequest::Finish}));
  }

  // A request that is under way is stopped and answered as canceled.
  void Cancel() {
    running.Kill();
    if (!receiver) return;
    StartRoutine(Answer<T>(Immediately(Outcome<T>::Canceled()), std::exchange(receiver, nullptr)));
  }

 private:
  void Finish(const Outcome<T>& outcome) { std::exchange(receiver, nullptr)(outcome); }

  RoutineHandle running;
  OnOutcome<T> receiver;
};

}  // namespace ilyra
