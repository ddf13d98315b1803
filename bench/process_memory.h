#pragma once

namespace ilyra::bench {

struct MemoryFigures {
  // What the program has asked of the allocator and not given back.
  double heapMiB = 0;
  double residentMiB = 0;
};

MemoryFigures CurrentMemory();
// The most that this process has ever had resident.
double PeakResidentMiB();
// Seconds of processor time of all this process's threads.
double ProcessorSeconds();

}  // namespace ilyra::bench
