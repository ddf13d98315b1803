// What the fuzz targets share. Each target is one `LLVMFuzzerTestOneInput`, which the fuzzer calls with made-up inputs
// and `replay_main.cpp` with the files of the seed corpus and of the inputs that once failed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace ilyra::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A property that every input must keep. Breaking it is a fault as real as a crash, so it ends the run the same way.
inline void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", what);
  std::abort();
}

}  // namespace ilyra::fuzz
