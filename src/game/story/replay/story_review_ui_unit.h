#pragma once

#include <array>

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "game/data/tables/partner_table.h"
#include "game/story/replay/chapter_progress.h"

namespace ilyra {

// A chapter's banner in the story replay. It is grey and deaf while none of its sections is open.
class StoryReviewUiUnit : public Component {
  ILYRA_COMPONENT(StoryReviewUiUnit, Component);

 public:
  // `partner` may be null.
  void setup(const ChapterData& chapter, const PartnerData* partner, const SectionTable::Rows& sections);

 private:
  void ShowTitle();
  void ShowPartner(const PartnerData* partner, int openCount);
  void ShowLocked();
  void OnClickBanner();
  Routine OpenSections();

  Ref<Image> Bg;
  Ref<Image> bannerPos;
  Ref<Text> textTagName;
  // The layouts of the two tabs.
  std::array<Ref<Object>, 2> objUnitType;
  Ref<Text> textTitleName;
  Ref<Object> imgTitleBg;
  Ref<Image> CharaPos;
  Ref<Text> textName;
  Ref<Text> textNickname;
  Ref<Text> textUnlockAmount;
  Ref<Text> textLocker;
  Ref<Object> bannerGrey;
  // Locking the banner hides the first and shows the second.
  std::vector<Ref<Object>> objLock;
  std::vector<Ref<Object>> objunLock;

  const ChapterData* chapterData = nullptr;
  SectionTable::Rows listSectionData;
  uint64_t lockState = 0;
  bool isClick = false;
};

}  // namespace ilyra
