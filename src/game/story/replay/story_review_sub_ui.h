#pragma once

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/tables/section_table.h"
#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

// One section in the list of a chapter.
class StoryReviewSubUiUnit : public Component {
  ILYRA_COMPONENT(StoryReviewSubUiUnit, Component);

 public:
  using OnClickUnitCallback = Callback<int /*index*/>;

  void Setup(int p_idx, const std::string& p_textTitle, bool p_isLock, OnClickUnitCallback callback);

 private:
  void OnClickUnit();

  Ref<Text> textTitle;
  Ref<Button> btn;
  Ref<Object> iconPlay;
  Ref<Object> iconLock;

  int idx = 0;
  bool isLock = false;
  OnClickUnitCallback m_cb;
};

// Lists the sections of a chapter and replays the one that is tapped, with all screens hidden meanwhile.
class StoryReviewSubUI : public IlyraUIBase {
  ILYRA_COMPONENT(StoryReviewSubUI, IlyraUIBase);

 public:
  // Bit i of `p_lockState` locks section i.
  void Setup(const std::string& strTitle, const SectionTable::Rows& sections, uint64_t p_lockState);
  bool IsLock(int idx) const;
  void OnClickCloseBtn() override;

 private:
  void OnClickSubCb(int idx);

  Ref<StoryReviewSubUiUnit> unit;
  Ref<Object> content;
  Ref<Text> textTitle;
  // Grows with its list, up to the size that it came with.
  Ref<Object> frame;

  SectionTable::Rows listSectionData;
  uint64_t lockState = 0;
  RoutineHandle replay;
};

}  // namespace ilyra
