/*
 * Keeps a list of ordered faults that request threads use up and that a replacement swaps whole,
 * waking the requests stalled under the old list.
 */
#include "tools/services/faults.h"

#include <algorithm>
#include <limits>

namespace ilyra::stand_in {

void Faults::Replace(const Json& list) {
  // Built aside, so that a bad entry throws while the old faults still stand.
  std::vector<Fault> newFaults;
  for (const Json& fault : list) {
    const std::optional<FaultKind> kind = ParseEnum<FaultKind>(TextMember(fault, "kind"));
    Require(kind.has_value(), Status::BadRequest, "a fault's kind is error, rubbish or stall");
    newFaults.push_back({TextMember(fault, "path"), *kind, fault.value("count", std::numeric_limits<int>::max())});
  }
  const std::lock_guard lock(mutex);
  faults = std::move(newFaults);
  ++generation;
  replaced.notify_all();
}

std::optional<FaultKind> Faults::Meet(std::string_view address) {
  std::unique_lock lock(mutex);
  const auto fault = std::ranges::find_if(
      faults, [&](const Fault& f) { return f.count > 0 && address.find(f.path) != std::string_view::npos; });
  if (fault == faults.end()) return std::nullopt;
  --fault->count;
  if (fault->kind != FaultKind::stall) return fault->kind;
  // Waiting releases the mutex, so others can go on. The generation tells a replacement from a
  // spurious wake-up, and `fault` may dangle afterwards.
  replaced.wait(lock, [this, stalledIn = generation] { return generation != stalledIn; });
  return std::nullopt;
}

}  // namespace ilyra::stand_in
