/*
 * Interface for scheduling a titled text after a delay in seconds, and for cancelling everything
 * scheduled.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace ilyra {

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void Schedule(int64_t delaySeconds, std::string_view title, std::string_view text) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace ilyra
