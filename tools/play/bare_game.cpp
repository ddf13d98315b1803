/*
 * Loads what single screens need by a routine that waits for the resources, then the texts, then
 * loads the tables one by one and sets a flag. The caller runs frames until it sees that flag or
 * the limit is reached.
 */
#include "play/bare_game.h"

#include "game/data/record/ilyra_player_data.h"
#include "game/data/table_catalog.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/tables/table_manager.h"

namespace ilyra::play {
namespace {

constexpr double kLimitSeconds = 60;

// As the boot scene does, once the source of the content is ready.
Routine Load() {
  const ResourceManager& resources = ResourceManager::instance();
  // Both waits end on failure too, so that a failed source doesn't hold the routine here for good.
  co_await Until([&resources] { return resources.IsBundleManagerInitialized || resources.hasSourceFailed; });
  const LocalizationManager& texts = LocalizationManager::instance();
  co_await Until([&texts] { return texts.IsInitialized || texts.hasFailed; });
  for (const TableType& table : StartupTables()) co_await TableManager::instance().EnsureLoaded(table);
  IlyraPlayerData::SetLoadTableComplete();
}

}  // namespace

void LoadTextsAndTables(Player& player) {
  StartRoutine(Load());
  if (!player.RunUntil(IlyraPlayerData::IsloadTableComplete, kLimitSeconds))
    throw std::runtime_error("The tables don't load");
}

}  // namespace ilyra::play
