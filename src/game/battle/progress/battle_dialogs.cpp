/*
 * Plays an area's story as one awaited routine that gives control to the player twice, each time
 * by raising a flag and waiting for a callback to drop it: `state.isShowEventTouch` for the touch
 * prompt, then `isShowDialog` for the dialog. A caller that awaits it, such as the spawn or the
 * kill sequence, stands still until both flags are down.
 */
#include "game/battle/progress/battle_dialogs.h"

#include "engine/core/log.h"
#include "game/battle/battle_scene.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_base.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/tutorial/tutorial_manager.h"

namespace ilyra {

void BattleDialogs::OnClickEventTouch() { scene.state.isShowEventTouch = false; }

Routine BattleDialogs::State_ShowDialog(bool beforeOrAfterDialog, bool isOPMode) {
  if (IlyraDefineAsset::DialogIgnoreMode) {
    Log::Warning("Ignore Dialog.");
    co_return;
  }
  BattleState& state = scene.state;
  const AreaData* area = state.CurrentArea();
  if (!area) co_return;
  const std::string category = beforeOrAfterDialog ? area->dialog_category_before : area->dialog_category_after;
  if (category.empty() || category == TableBase::FIELD_EMPTY || IlyraPlayerData::instance().HasReadStory(category))
    co_return;
  Log::Info("State_ShowDialog: beforeOrAfterDialog={}, currentAreaID={}", beforeOrAfterDialog, state.currentAreaID);

  co_await Until(
      [] { return UIManager::instance().UiDataList().empty() && !TutorialManager::instance().IsDoingTutorial(); });
  co_await Seconds(1);
  SendEvent(EventID::MenuUiEnableEventTouchUI);
  state.isShowEventTouch = true;
  co_await Until([&state] { return !state.isShowEventTouch; });

  // Raised before the load and before `StartDialog`, so that a dialog which ends at once still
  // finds a flag to clear. Raised after the call, it would cover that up and the last wait would
  // have no end.
  isShowDialog = true;
  const Ref<DialogManager2> player =
      co_await ResourceManager::instance().StartLoadObject<DialogManager2>(DialogManager2::PATH_ASSET);
  if (!player) {
    isShowDialog = false;
    co_return;
  }
  player->StartDialog(category, {this, &BattleDialogs::OnDialogFinish}, isOPMode);
  co_await Until([this] { return !isShowDialog; });
}

}  // namespace ilyra
