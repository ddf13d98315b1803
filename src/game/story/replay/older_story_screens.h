// The story menu that came before the replay screens, and a seasonal screen that nothing opens at present.
#pragma once

#include "game/framework/screens/ilyra_ui_base.h"

namespace ilyra {

class SelectStoryMenuUI : public IlyraUIBase {
  ILYRA_COMPONENT(SelectStoryMenuUI, IlyraUIBase);

 private:
  void OnClickMainStory();
  void OnClickSubStory();
};

class StoryUI : public IlyraUIBase {
  ILYRA_COMPONENT(StoryUI, IlyraUIBase);
};

class SubStoryUI : public IlyraUIBase {
  ILYRA_COMPONENT(SubStoryUI, IlyraUIBase);
};

class HappyNewYearUI : public IlyraUIBase {
  ILYRA_COMPONENT(HappyNewYearUI, IlyraUIBase);

 public:
  int violetAmount = 3000;
};

}  // namespace ilyra
