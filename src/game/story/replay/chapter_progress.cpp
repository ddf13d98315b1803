/*
 * Sorts a chapter's sections into open and locked in one pass, counting the former and setting a
 * bit for each of the latter.
 */
#include "game/story/replay/chapter_progress.h"

#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

ChapterProgress ChapterProgress::Of(ChapterTab tab, const SectionTable::Rows& sections) {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  const IlyraPartnerData* owned = sections.empty() ? nullptr : player.GetUnlockPartnerData(sections.front()->reqId);
  ChapterProgress progress;
  for (size_t i = 0; i < std::min(sections.size(), kMaxSections); ++i) {
    const SectionData& section = *sections[i];
    // A partner the player does not own leaves all of that chapter's sections locked.
    if (tab == ChapterTab::main ? player.HasReadStory(section.dialog) : owned && owned->rank >= section.reqValue) {
      ++progress.openCount;
    } else {
      // The 64-bit one is needed for sections past 31.
      progress.lockState |= uint64_t{1} << i;
    }
  }
  return progress;
}

}  // namespace ilyra
