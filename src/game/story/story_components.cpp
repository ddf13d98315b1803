/*
 * Registers the component types of dialogs, replay screens, tips and the tutorial with the
 * registry it is given. It keeps no state and creates no component itself; each call passes
 * nothing but a type, which is why the headers of all these types are included above.
 */
#include "game/story/story_components.h"

#include "game/story/dialog/dialog_boxes.h"
#include "game/story/dialog/dialog_log.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/dialog/dialog_portraits.h"
#include "game/story/dialog/dialog_resources.h"
#include "game/story/dialog/dialog_scenery.h"
#include "game/story/dialog/dialog_sound.h"
#include "game/story/replay/ed_staff_roll_ui.h"
#include "game/story/replay/end_popup_ui.h"
#include "game/story/replay/movie_player_ui.h"
#include "game/story/replay/older_story_screens.h"
#include "game/story/replay/story_review_sub_ui.h"
#include "game/story/replay/story_review_ui.h"
#include "game/story/replay/story_review_ui_unit.h"
#include "game/story/tips/menu_ui_tip.h"
#include "game/story/tips/tip_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/story/tutorial/tutorial_ui.h"

namespace ilyra {

// A new story component needs its line here and its header above; the list is alphabetical. Rows
// such as StoryReviewUiUnit stand beside the screens that use them, as they are component types
// with declarations of their own.
void RegisterStoryComponents(ComponentRegistry& registry) {
  registry.Add<DialogBoxes>();
  registry.Add<DialogLog>();
  registry.Add<DialogManager2>();
  registry.Add<DialogPortraits>();
  registry.Add<DialogResources>();
  registry.Add<DialogScenery>();
  registry.Add<DialogSound>();
  registry.Add<DialogUItem>();
  registry.Add<EdStaffRollUI>();
  registry.Add<EndPopupUI>();
  registry.Add<HappyNewYearUI>();
  registry.Add<MenuUITip>();
  registry.Add<MessageBox>();
  registry.Add<MoviePlayer>();
  registry.Add<MoviePlayerUI>();
  registry.Add<SelectStoryMenuUI>();
  registry.Add<StoryReviewSubUI>();
  registry.Add<StoryReviewSubUiUnit>();
  registry.Add<StoryReviewUI>();
  registry.Add<StoryReviewUiUnit>();
  registry.Add<StoryUI>();
  registry.Add<SubStoryUI>();
  registry.Add<TipManager>();
  registry.Add<TutorialManager>();
  registry.Add<TutorialUI>();
}

}  // namespace ilyra
