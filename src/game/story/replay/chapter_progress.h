#pragma once

#include <cstdint>

#include "game/data/tables/chapter_table.h"
#include "game/data/tables/section_table.h"

namespace ilyra {

// Which sections of a chapter the player may replay. A chapter has at most 64; any beyond them stay locked.
struct ChapterProgress {
  static constexpr size_t kMaxSections = 64;

  // Main-story sections open once they are read, a partner's with the rank of the partner that the first one names.
  static ChapterProgress Of(ChapterTab tab, const SectionTable::Rows& sections);
  static bool IsLocked(uint64_t lockState, size_t index) { return index >= kMaxSections || (lockState >> index & 1); }

  // Bit i is set while section i is locked.
  uint64_t lockState = 0;
  int openCount = 0;
};

}  // namespace ilyra
