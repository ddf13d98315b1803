#pragma once

#include <cstdint>

namespace ilyra::bench {

// How many times `operator new` has been called on this thread since the program started.
int64_t AllocationsOnThisThread();

// While on, the calling thread's allocations are gathered by where they come from.
void TraceAllocations(bool on);
// The places that allocated most while tracing, as `module+offset` lines for addr2line, innermost first.
void PrintAllocationPlaces(int count);

}  // namespace ilyra::bench
