/*
 * Lists the sections of one chapter and replays the one that is tapped. Setup clones a row for
 * each section and gives it its index, and a tap hands that index back through the callback. The
 * index picks the section's dialog from the stored rows, and Replay runs it from start to end.
 */
#include "game/story/replay/story_review_sub_ui.h"

#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/replay/chapter_progress.h"

namespace ilyra {
namespace {

constexpr Color fontColorInteractable{0.584f, 0.816f, 1, 1};

// It belongs to no screen, so that the others come back whichever of them goes away meanwhile.
Routine Replay(std::string category) {
  const auto player = co_await ResourceManager::instance().StartLoadObject<DialogManager2>(DialogManager2::PATH_ASSET);
  // Nothing is hidden yet at this point, so a failed load can leave without restoring anything.
  if (!player) co_return;
  // Taken once, so that the screens shown again are the same ones that were hidden, whatever opens
  // during the dialog.
  const std::vector<Ref<IlyraUIBase>> screens = UIManager::instance().UiDataList();
  const auto showScreens = [&](bool show) {
    for (IlyraUIBase* screen : screens) {
      if (screen) screen->object().SetActive(show);
    }
  };
  showScreens(false);
  Pending<std::string> finished;
  player->StartDialog(category, finished.Setter(), false);
  co_await finished;
  showScreens(true);
}

}  // namespace

ILYRA_DECLARE(StoryReviewSubUiUnit) {
  FIELD(textTitle);
  FIELD(btn);
  FIELD(iconPlay);
  FIELD(iconLock);
  HANDLER(OnClickUnit);
}

void StoryReviewSubUiUnit::Setup(int p_idx, const std::string& p_textTitle, bool p_isLock,
                                 OnClickUnitCallback callback) {
  idx = p_idx;
  isLock = p_isLock;
  m_cb = std::move(callback);
  textTitle->text = p_textTitle;
  if (isLock) textTitle->color = fontColorInteractable;
  btn->interactable = !isLock;
  iconPlay->SetActive(!isLock);
  iconLock->SetActive(isLock);
}

void StoryReviewSubUiUnit::OnClickUnit() {
  if (!isLock) m_cb(idx);
}

ILYRA_DECLARE(StoryReviewSubUI) {
  FIELD(unit);
  FIELD(content);
  FIELD(textTitle);
  FIELD(frame);
}

// Meant for one call per screen, as a second would add its rows below the first ones.
void StoryReviewSubUI::Setup(const std::string& strTitle, const SectionTable::Rows& sections, uint64_t p_lockState) {
  textTitle->text = strTitle;
  listSectionData = sections;
  lockState = p_lockState;
  for (int i = 0; i < std::ssize(sections); ++i) {
    const SectionData& section = *sections[i];
    StoryReviewSubUiUnit& row = Instantiate(*unit, content);
    row.object().name += std::to_string(section.id);
    row.object().SetActive(true);
    // A locked row shows how to unlock it in place of its title and name.
    row.Setup(i, IsLock(i) ? section.unlockText : fmt::format("{0} {1}", section.title, section.name), IsLock(i),
              {this, &StoryReviewSubUI::OnClickSubCb});
  }
  content->ArrangeNow();
  // The list must be arranged first, or its height would be out of date. A list of 450 in a parent
  // of 600 takes 150 off the frame; one of 900 takes nothing off and scrolls.
  frame->size.y -= std::max(0.0f, content->parent()->rect().size().y - content->size.y);
}

bool StoryReviewSubUI::IsLock(int idx) const { return ChapterProgress::IsLocked(lockState, idx); }

void StoryReviewSubUI::OnClickSubCb(int idx) {
  // The screens stay visible while the dialog loads, so a second tap can still arrive and must not
  // start a second replay.
  if (replay.IsRunning()) return;
  PlaySound(SOUNDFX_BTN_SOUND_OPEN);
  replay = StartRoutine(Replay(listSectionData.at(idx)->dialog));
}

void StoryReviewSubUI::OnClickCloseBtn() {
  PlaySound(SOUNDFX_BTN_SOUND_CLICK);
  IlyraUIBase::OnClickCloseBtn();
}

}  // namespace ilyra
