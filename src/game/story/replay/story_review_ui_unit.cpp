/*
 * Draws the banner of one chapter and opens its list of sections on a tap. The lock state is
 * worked out once in setup, which then picks one of three looks: locked, main story title, or
 * partner. The same state is handed on to the list, so that banner and list agree about what is
 * open.
 */
#include "game/story/replay/story_review_ui_unit.h"

#include "engine/scene/declare.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/load_picture.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/story/replay/story_review_sub_ui.h"

namespace ilyra {
namespace {

constexpr const char* BANNER_PATH = "MainStoryBanner/";
constexpr const char* CHARA_PATH = "CharaCut/";
constexpr Color fontColor_grey{0.098f, 0.098f, 0.098f, 1};
constexpr Color CharaCutLockColor{0.392f, 0.392f, 0.392f, 1};
// For a title of two characters, and what each further one adds.
constexpr Vec2 titleBgDefaultSize{220, 81};
constexpr float sizeOneWord = 25;
constexpr float kMaxTitleWidth = 600;

}  // namespace

ILYRA_DECLARE(StoryReviewUiUnit) {
  FIELD(Bg);
  FIELD(bannerPos);
  FIELD(textTagName);
  FIELD(objUnitType);
  FIELD(textTitleName);
  FIELD(imgTitleBg);
  FIELD(CharaPos);
  FIELD(textName);
  FIELD(textNickname);
  FIELD(textUnlockAmount);
  FIELD(textLocker);
  FIELD(bannerGrey);
  FIELD(objLock);
  FIELD(objunLock);
  HANDLER(OnClickBanner);
}

void StoryReviewUiUnit::setup(const ChapterData& chapter, const PartnerData* partner,
                              const SectionTable::Rows& sections) {
  const ChapterProgress progress = ChapterProgress::Of(chapter.tab, sections);
  // Only the address is kept, so the table row must outlive the banner.
  chapterData = &chapter;
  listSectionData = sections;
  lockState = progress.lockState;

  objUnitType.at(static_cast<size_t>(chapter.tab))->SetActive(true);
  textTagName->text = chapter.title;
  LoadPicture(*bannerPos, BANNER_PATH + chapter.banner);
  if (chapter.tab == ChapterTab::sub) LoadPicture(*CharaPos, CHARA_PATH + chapter.chara);
  // Leaves before the title or the partner is filled in, so a locked banner gets neither text.
  if (progress.openCount == 0) return ShowLocked();
  chapter.tab == ChapterTab::main ? ShowTitle() : ShowPartner(partner, progress.openCount);
}

void StoryReviewUiUnit::ShowTitle() {
  textTitleName->text = chapterData->name;
  // Counts decoded characters, not bytes. Six of them give 220 + 4 * 25 = 320, and from eighteen
  // on, where the sum would be 620, the width stays at 600.
  const float width =
      titleBgDefaultSize.x + static_cast<float>(std::ssize(DecodeUtf8(chapterData->name)) - 2) * sizeOneWord;
  imgTitleBg->size = {std::min(width, kMaxTitleWidth), titleBgDefaultSize.y};
}

void StoryReviewUiUnit::ShowPartner(const PartnerData* partner, int openCount) {
  textUnlockAmount->text = LFormat("UI_STORY_REVIEW_UNLOCK_AMOUNT", openCount, listSectionData.size());
  // The count of open sections is already set, so it shows even without a partner.
  if (!partner) return;
  textName->text = partner->name;
  textNickname->text = partner->skill1name;
}

void StoryReviewUiUnit::ShowLocked() {
  // Makes OnClickBanner ignore taps. Only OpenSections clears the flag, and it cannot start while
  // this is set.
  isClick = true;
  textLocker->text = chapterData->unlockText;
  Bg->grey = bannerPos->grey = CharaPos->grey = true;
  CharaPos->color = CharaCutLockColor;
  textName->outlineColor = fontColor_grey;
  bannerGrey->SetActive(chapterData->tab == ChapterTab::main);
  for (Object* part : objLock) part->SetActive(false);
  for (Object* part : objunLock) part->SetActive(true);
}

void StoryReviewUiUnit::OnClickBanner() {
  if (!isClick) StartRoutine(OpenSections());
}

Routine StoryReviewUiUnit::OpenSections() {
  // Set before the wait, so that a second tap cannot open a second list while the first is
  // loading. It is cleared even when the opening fails, so the player can try again.
  isClick = true;
  PlaySound(IlyraUIBase::SOUNDFX_BTN_SOUND_CLICK);
  const Ref<StoryReviewSubUI> list = co_await Open<StoryReviewSubUI>("UI/ui_story_review_sub");
  isClick = false;
  if (list) list->Setup(chapterData->title, listSectionData, lockState);
}

}  // namespace ilyra
