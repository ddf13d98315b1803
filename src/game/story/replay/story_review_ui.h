#pragma once

#include <array>

#include "engine/render/text.h"
#include "game/data/tables/chapter_table.h"
#include "game/framework/screens/ilyra_ui_base.h"
#include "game/story/replay/story_review_ui_unit.h"

namespace ilyra {

// Lists the chapters that can be watched again: the main story on one tab, the partners' stories on the other.
class StoryReviewUI : public IlyraUIBase {
  ILYRA_COMPONENT(StoryReviewUI, IlyraUIBase);

 public:
  static constexpr const char* PATH_ASSET = "UI/ui_story_review";

  void Setup(ChapterTable::Tab p_tab);
  void OnClickCloseBtn() override;

 private:
  Routine StartSetUI();
  void OnClickTagBtn(int p_tab);

  Ref<StoryReviewUiUnit> unit;
  Ref<Object> content;
  std::array<Ref<Object>, 2> tags_active;
  std::array<Ref<Text>, 2> tags_name;

  ChapterTable::Tab tab = ChapterTable::Tab::main;
  RoutineHandle settingUp;
};

}  // namespace ilyra
