/*
 * Runs the boot as one chain of awaited stages: the bundle index, the battle prefabs, the texts,
 * the tables and last the change of scene. The order matters at the end, where the area check
 * reads the loaded tables. The loading bar is shared: the table loop takes it up to 0.9, and
 * OnLoadingSceneCB adds the last tenth while the next scene loads. A failed bundle index quits the
 * game, but failed texts don't stop the boot.
 */
#include "game/startup/bootup_scene.h"

#include "engine/scene/application.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/table_catalog.h"
#include "game/data/tables/god_realm_table.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/data/tables/realm_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/save_notice.h"

namespace ilyra {
namespace {

constexpr int kFrameRate = 45;
// The tables take the bar this far in that many steps, and the first scene takes it the rest of the way.
constexpr float kBarAfterTables = 0.9f;
constexpr int kTableSteps = 20;
constexpr int kTablesPerGroup = 3;
constexpr int kStepWithoutPause = 18;

// A table that isn't loaded comes back null and counts as no match, so this has to run after the
// tables are loaded.
bool IsSpecialArea(int areaId) {
  const auto* trials = LoadedTable<PlatinumTrialTable>();
  const auto* realms = LoadedTable<RealmTable>();
  const auto* godRealms = LoadedTable<GodRealmTable>();
  return (trials && trials->IsPlatinumTrialArea(areaId)) || (realms && realms->IsRealmArea(areaId)) ||
         (godRealms && godRealms->IsGodRealmArea(areaId));
}

void OnLoadingSceneCB(const std::string& /*sceneName*/, float progress, bool /*isDone*/,
                      const SceneManager::ParamObj&) {
  // A progress of -1 is skipped. One of 0.5 puts the bar at 0.9 + 0.05 = 0.95.
  if (progress != -1) SceneManager::instance().UpdateFirstUiLoadingValue(kBarAfterTables + 0.1f * progress);
}

}  // namespace

ILYRA_DECLARE(BootupScene) { FIELD(listPreloadBattlePath); }

Routine BootupScene::Boot() {
  Application::SetQualityLevel(0);
  Application::SetTargetFrameRate(kFrameRate);
  const ResourceManager& resources = ResourceManager::instance();
  // The failure flag ends the wait too, or a missing index would keep the game here for good.
  co_await Until([&resources] { return resources.IsBundleManagerInitialized || resources.hasSourceFailed; });
  if (resources.hasSourceFailed) {
    Log::Error("The game can't start without the index of its bundles");
    co_return Application::Quit();
  }
  LocalizationManager::instance();
  co_await StartPreloadResource();
}

Routine BootupScene::StartPreloadResource() {
  SceneManager& scenes = SceneManager::instance();
  co_await scenes.StartOpenLoadingUI(true);
  // Counted now, since the loop below erases each path it has handled.
  const int preloads = static_cast<int>(listPreloadBattlePath.size());
  // With ten paths a step is worth 0.9 / (10 + 20) = 0.03. The table steps keep the divisor above
  // zero when the list is empty.
  const float unit = 90.0f / static_cast<float>(preloads + kTableSteps) * 0.01f;

  while (!listPreloadBattlePath.empty()) {
    const Asset asset = co_await ResourceManager::instance().StartLoad(listPreloadBattlePath.front());
    if (asset.prefab()) asset.prefab()->Instantiate().Destroy();
    listPreloadBattlePath.erase(listPreloadBattlePath.begin());
  }
  const LocalizationManager& texts = LocalizationManager::instance();
  co_await Until([&texts] { return texts.IsInitialized || texts.hasFailed; });
  SaveNotice::instance();

  int loaded = 0;
  for (const TableType& table : StartupTables()) {
    co_await TableManager::instance().StartLoadTable(table);
    if (++loaded % kTablesPerGroup != 0) continue;
    // With ten paths, the first three tables give 0.03 * 13 = 0.39. The cap keeps the bar from
    // passing 0.9: the report at table 21 counts as 20.
    scenes.UpdateFirstUiLoadingValue(unit * static_cast<float>(preloads + std::min(loaded, kTableSteps)));
    if (loaded != kStepWithoutPause) co_await NextFrame();
  }
  IlyraPlayerData::SetLoadTableComplete();
  IlyraLoginManager::instance().CheckGoogleIsLogin();
  ChangeBattleOrHomeScene();
}

void BootupScene::ChangeBattleOrHomeScene() {
  IlyraPlayerData& player = IlyraPlayerData::instance();
  // A player who stands in one of the special areas is put back to the start of LastAreaID, with
  // both realm indexes at -1, before the change of scene is asked for.
  if (player.isClearPrologue && IsSpecialArea(player.CurrentAreaID)) {
    player.CurrentAreaID = player.LastAreaID;
    player.LastAreaProgress = 0;
    player.SelectRealmIdx = -1;
    player.SelectGodRealmIdx = -1;
    Log::Info("player leave from realm or platinum.");
  }
  // The last report comes after this scene is gone, so the scene manager owns the callback.
  SceneManager& scenes = SceneManager::instance();
  scenes.ChangeScene(player.isClearPrologue ? SceneManager::SCENE_NAME_HOME_TOP : SceneManager::SCENE_NAME_BATTLE,
                     {&scenes, OnLoadingSceneCB});
}

}  // namespace ilyra
