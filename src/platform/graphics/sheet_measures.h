#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/host/asset_source.h"

namespace ilyra {

// The boxes of a sheet's top-level groups by id, in the sheet's coordinates. Groups that draw nothing are left out.
using PartBounds = std::map<std::string, Rect, std::less<>>;

// Remembers where the parts of each sheet lie. Measuring a sheet takes about as long as a frame, so it is done once
// for the sheet and all its recolours, and may be done ahead of time on any thread.
class SheetMeasures {
 public:
  // Empty for a broken file. The reference stays good for as long as this object.
  const PartBounds& Of(const SharedBytes& sheet);

 private:
  std::mutex mutex;
  std::unordered_map<size_t, PartBounds> byShape;
};

}  // namespace ilyra
