// Replaces the global allocation functions of the benchmark binary, so that it can count the allocations that a frame
// makes on the game's thread. Workers are not counted: their allocations don't hold up a frame.
#include "allocation_count.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace ilyra::bench {
namespace {

// Each thread has its own copy, starting at zero, so a worker's allocations raise a number that
// the game's thread never reads.
thread_local int64_t allocations = 0;
thread_local bool isTracing = false;

// Without allocating: a fixed table of the call stacks seen.
constexpr int kDepth = 10;
// Once all places are taken, a stack not seen before goes uncounted, while the known ones still
// count.
constexpr size_t kPlaces = 4096;
struct Place {
  void* stack[kDepth];
  // Zero marks a free place, which is how the whole static table starts out.
  int depth = 0;
  int64_t count = 0;
};
Place places[kPlaces];

void Trace() {
  // Off while the stack is gathered, so that an `operator new` reached from here can't enter Trace
  // again.
  isTracing = false;
  void* stack[kDepth + 2];
  // The two innermost frames, which belong to the tracing itself, are dropped: of 12 captured, 10
  // are kept.
  const int depth = backtrace(stack, kDepth + 2) - 2;
  if (depth > 0) {
    size_t hash = 0;
    for (int i = 0; i < depth; ++i) hash = hash * 31 + reinterpret_cast<size_t>(stack[i + 2]);
    // Looks on from the hash's own place and wraps round, so after 4095 comes 0.
    for (size_t probe = 0; probe < kPlaces; ++probe) {
      Place& place = places[(hash + probe) % kPlaces];
      // A free place is claimed and then falls through to the comparison below, which matches and
      // counts it as 1.
      if (place.depth == 0) {
        std::copy_n(stack + 2, depth, place.stack);
        place.depth = depth;
      }
      if (place.depth == depth && std::equal(stack + 2, stack + 2 + depth, place.stack)) {
        ++place.count;
        break;
      }
    }
  }
  isTracing = true;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  ++allocations;
  if (isTracing) Trace();
  // `malloc(0)` may return null, which would be taken for a failure below.
  if (size == 0) size = 1;
  // The plain forms pass 0 and so use `malloc`. For `aligned_alloc` the size is rounded up to a
  // multiple of the alignment: 100 bytes at 64 become 128.
  void* memory = alignment <= alignof(std::max_align_t)
                     ? std::malloc(size)
                     : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

int64_t AllocationsOnThisThread() { return allocations; }

// Switches the calling thread alone, and keeps the counts gathered earlier.
void TraceAllocations(bool on) { isTracing = on; }

// Turn tracing off first, as the vector here allocates through the same `operator new`.
void PrintAllocationPlaces(int count) {
  std::vector<const Place*> sorted;
  for (const Place& place : places) {
    if (place.count > 0) sorted.push_back(&place);
  }
  std::ranges::sort(sorted, [](const Place* a, const Place* b) { return a->count > b->count; });
  for (int i = 0; i < count && i < static_cast<int>(sorted.size()); ++i) {
    std::printf("%lld allocations from:", static_cast<long long>(sorted[i]->count));
    for (int frame = 0; frame < sorted[i]->depth; ++frame) {
      Dl_info info{};
      if (dladdr(sorted[i]->stack[frame], &info) && info.dli_fname) {
        // A return address lies just after its call, so one is taken off to land within the call:
        // 0x1240 prints as 0x123f.
        std::printf(
            " %s+%#zx", info.dli_fname,
            static_cast<size_t>(static_cast<char*>(sorted[i]->stack[frame]) - static_cast<char*>(info.dli_fbase) - 1));
      }
    }
    std::printf("\n");
  }
}

}  // namespace ilyra::bench

using ilyra::bench::Allocate;

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size, 0);
  } catch (...) {
    return nullptr;
  }
}
// `free` takes memory from both `malloc` and `aligned_alloc`, and null, so every form can ignore
// size and alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
