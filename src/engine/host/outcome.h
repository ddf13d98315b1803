#pragma once

#include <string>
#include <variant>

#include "engine/core/callback.h"

namespace ilyra {

enum class Completion { Failed, Canceled, Succeeded };

// How a request to an outside service ended.
template <class T = std::monostate>
struct Outcome {
  static Outcome Success(T value = {}) { return {.completion = Completion::Succeeded, .value = std::move(value)}; }
  static Outcome Canceled() { return {.completion = Completion::Canceled}; }
  static Outcome Failure(std::string error, std::string status = {}) {
    return {.error = std::move(error), .status = std::move(status)};
  }

  bool IsSuccess() const { return completion == Completion::Succeeded; }
  bool IsCanceled() const { return completion == Completion::Canceled; }

  Completion completion = Completion::Failed;
  T value{};
  // For the developer's log; never holds a token or a password.
  std::string error;
  // The service's own code for the failure. Empty when it gave none, as when it could not be reached.
  std::string status;
};

// Called once, on the main loop, in a later frame.
template <class T = std::monostate>
using OnOutcome = Callback<const Outcome<T>&>;

}  // namespace ilyra
