/*
 * Lets each of the menu's two buttons replace the menu with a list, and declares the other
 * screens, which add no behaviour here.
 */
#include "game/story/replay/older_story_screens.h"

#include "engine/scene/declare.h"
#include "game/framework/screens/ui_manager.h"

namespace ilyra {
namespace {

// Closes first, because after OpenUI the current screen could be the new one.
void ReplaceTopScreen(std::string_view path) {
  UIManager::instance().CloseCurrentUI();
  UIManager::instance().OpenUI(path);
}

}  // namespace

ILYRA_DECLARE(SelectStoryMenuUI) {
  HANDLER(OnClickMainStory);
  HANDLER(OnClickSubStory);
}

void SelectStoryMenuUI::OnClickMainStory() { ReplaceTopScreen("UI/ui_story"); }

void SelectStoryMenuUI::OnClickSubStory() { ReplaceTopScreen("UI/ui_sub_story"); }

ILYRA_DECLARE(StoryUI) {}

ILYRA_DECLARE(SubStoryUI) {}

ILYRA_DECLARE(HappyNewYearUI) { FIELD(violetAmount); }

}  // namespace ilyra
