/*
 * Fills a tabbed list with the banners of chapters. Opening the screen or tapping a tab goes
 * through Setup, which marks the chosen tab and starts StartSetUI afresh. That routine empties the
 * list, waits for the tables, and clones a banner for each chapter together with its sections.
 */
#include "game/story/replay/story_review_ui.h"

#include "engine/scene/declare.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {
namespace {

constexpr float fontSize_big = 32;
constexpr float fontSize_small = 30;

}  // namespace

ILYRA_DECLARE(StoryReviewUI) {
  FIELD(unit);
  FIELD(content);
  FIELD(tags_active);
  FIELD(tags_name);
  HANDLER(OnClickTagBtn);
}

void StoryReviewUI::Setup(ChapterTable::Tab p_tab) {
  tab = p_tab;
  for (size_t i = 0; i < tags_active.size(); ++i) {
    const bool isChosen = i == static_cast<size_t>(tab);
    tags_active[i]->SetActive(isChosen);
    tags_name[i]->fontSize = isChosen ? fontSize_big : fontSize_small;
  }
  // An earlier run may still be waiting for its tables. It reads the tab only after the wait, so
  // if left alive it would add the new tab's chapters a second time.
  settingUp.Kill();
  settingUp = StartRoutine(StartSetUI());
}

Routine StoryReviewUI::StartSetUI() {
  content->DestroyChildren();
  content->GetComponentInParents<ScrollView>()->ScrollToTop();
  // The home screen may still be loading them.
  co_await TableManager::instance().EnsureLoaded<ChapterTable>();
  co_await TableManager::instance().EnsureLoaded<SectionTable>();
  const auto* chapters = LoadedTable<ChapterTable>();
  const auto* allSections = LoadedTable<SectionTable>();
  // A table that did not load leaves the list empty.
  if (!chapters || !allSections) co_return;
  for (const ChapterData* chapter : chapters->GetChapterDataList(tab)) {
    const SectionTable::Rows sections = allSections->GetSectionDataList(chapter->id);
    StoryReviewUiUnit& banner = Instantiate(*unit, content);
    banner.object().name += std::to_string(chapter->id);
    banner.object().SetActive(true);
    // The first section's reqId names the partner. A chapter without sections gets null, which
    // setup accepts.
    banner.setup(*chapter, sections.empty() ? nullptr : FindRow<PartnerTable>(sections.front()->reqId), sections);
  }
}

void StoryReviewUI::OnClickTagBtn(int p_tab) {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  Setup(static_cast<ChapterTable::Tab>(p_tab));
}

void StoryReviewUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  IlyraUIBase::OnClickCloseBtn();
}

}  // namespace ilyra
