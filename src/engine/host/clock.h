#pragma once

#include "engine/core/ticks.h"

namespace ilyra {

// The calendar clock. The player can set it, so it may jump either way; frame time never comes from it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks UtcNow() const = 0;
  // Local time minus UTC.
  virtual Ticks LocalOffset() const = 0;
};

}  // namespace ilyra
