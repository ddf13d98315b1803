#pragma once

#include <chrono>
#include <thread>

namespace ilyra {

// Whether the condition comes true in real time, allowing for a very busy machine.
bool Eventually(auto condition) {
  using namespace std::chrono;
  for (const auto deadline = steady_clock::now() + seconds(60); steady_clock::now() < deadline;) {
    if (condition()) return true;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return false;
}

}  // namespace ilyra
