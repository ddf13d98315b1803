#include "game/startup/switch_scene.h"

#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/table_catalog.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra {

ILYRA_DECLARE(SwitchScene) {}

Routine SwitchScene::StartReloadl10nTable() {
  // Cached texts rebuild the tables within this frame, while the change that led here still counts as running.
  SceneManager& scenes = SceneManager::instance();
  co_await Until([&scenes] { return scenes.CurrentLoadingScene().empty(); });
  for (const TableType& table : LocalizedTables()) co_await TableManager::instance().StartReloadTable(table);
  scenes.ChangeScene(IlyraPlayerData::instance().isClearPrologue ? SceneManager::SCENE_NAME_HOME_TOP
                                                                 : SceneManager::SCENE_NAME_BATTLE);
}

}  // namespace ilyra
