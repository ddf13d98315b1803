/*
 * A clock that asks the operating system anew on every call.
 */
#pragma once

#include "engine/host/clock.h"

namespace ilyra {

class SystemClock : public Clock {
 public:
  Ticks UtcNow() const override;
  Ticks LocalOffset() const override;
};

}  // namespace ilyra
