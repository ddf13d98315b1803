/*
 * Reads the process's memory and processor time from the allocator, from `/proc/self/status` and
 * from the process clock.
 */
#include "process_memory.h"

#include <malloc.h>

#include <ctime>
#include <fstream>
#include <string>

namespace ilyra::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

}  // namespace

MemoryFigures CurrentMemory() {
  MemoryFigures figures;
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that the allocator maps on their own are counted apart from the rest, so both are
  // added.
  figures.heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The value is in kB, and `stod` skips the padding and stops at the unit: 20480 kB gives 20
    // MiB.
    if (line.starts_with("VmRSS:")) figures.residentMiB = std::stod(line.substr(6)) * 1024 / kMiB;
  }
  return figures;
}

// The resource usage's peak would carry over that of the process that started this one.
double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024 / kMiB;
  }
  return 0;
}

double ProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace ilyra::bench
