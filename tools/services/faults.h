#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "tools/services/protocol.h"

namespace ilyra::stand_in {

// `error` answers 500 and `rubbish` 200 with a web page. `stall` holds a request until the faults are replaced, and
// then lets it through.
ILYRA_ENUM(FaultKind, error, rubbish, stall);

// The failures that a test has ordered. May be used from any thread.
class Faults {
 public:
  // A list of {"path": a piece of the address, "kind": ..., "count": how many requests; all if left out}.
  void Replace(const Json& list);
  // What is to go wrong with a request. A stall is sat out here, and gives nothing.
  std::optional<FaultKind> Meet(std::string_view address);

 private:
  struct Fault {
    std::string path;
    FaultKind kind;
    int count;
  };

  std::mutex mutex;
  std::condition_variable replaced;
  int generation = 0;
  std::vector<Fault> faults;
};

}  // namespace ilyra::stand_in
