#pragma once

#include "engine/host/cloud.h"
#include "engine/routine/routine.h"

namespace ilyra {

// Makes a request of an outside service and waits for its outcome:
//   const auto token = co_await Request<std::string>([](auto done) { host().signIn.SignIn(done); });
template <class T = std::monostate>
Task<Outcome<T>> Request(std::type_identity_t<std::function<void(OnOutcome<T>)>> start) {
  Pending<Outcome<T>> outcome;
  start(outcome.Setter());
  co_return co_await outcome;
}

// Checks what the cloud services depend on, and has it repaired if need be. Fails when the repair does; otherwise gives
// the status afterwards.
Task<Outcome<DependencyStatus>> CheckAndFixDependencies();

}  // namespace ilyra
