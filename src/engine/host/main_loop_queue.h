#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace ilyra {

// The one way from another thread into the game. What is posted runs at the start of a later frame, in order.
class MainLoopQueue {
 public:
  // May be called from any thread.
  void Post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
  }

  void RunPosted() {
    for (const auto& action : Take()) Guarded("a posted action", action);
  }

 private:
  std::vector<std::function<void()>> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(actions, {});
  }

  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

}  // namespace ilyra
