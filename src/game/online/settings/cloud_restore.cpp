#include "game/online/settings/cloud_restore.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/record/record_repair.h"
#include "game/data/record/save_text.h"
#include "game/framework/localization/localization_manager.h"
#include "game/online/date_text.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {

std::optional<PlayerRecord> ParseCloudRecord(std::string_view text) {
  std::optional<ParsedSave> parsed = ParseSaveText(text);
  if (!parsed || parsed->record.version != PlayerRecord::SAVEDATA_VERSION || !parsed->hadCurrentCharacter) {
    Log::Error("SaveDataAndQuit: Parse save text failed");
    return std::nullopt;
  }
  if (MendRecord(parsed->record, RecordTables::Loaded()) || parsed->wasMended) {
    Log::Warning("The cloud's copy of the record holds values that make no sense; it is read mended");
  }
  return std::move(parsed->record);
}

bool IsInLoadCooldown(const PlayerRecord& cloud, Ticks now) {
  const double totalHours = static_cast<double>(now - cloud.LastLoadTime) / static_cast<double>(kTicksPerHour);
  if (totalHours >= 24) return false;
  Log::Info("進行雲端讀檔後24小時內無法再次讀檔: TotalHours={}", totalHours);
  return true;
}

std::optional<PlayerRecord> RestorableCloudRecord(std::string_view text) {
  std::optional<PlayerRecord> cloud = ParseCloudRecord(text);
  if (!cloud) {
    OpenInfoDialog({.title = L("SETTINGSUI_LOAD_FAILED")});
  } else if (IsInLoadCooldown(*cloud, host().clock.UtcNow())) {
    OpenInfoDialog({.title = L("SETTINGSUI_LOAD_COOLDOWN_TITLE"), .desc = LoadCooldownText(*cloud)});
    cloud.reset();
  }
  return cloud;
}

std::string LoadCooldownText(const PlayerRecord& cloud) {
  return L("SETTINGSUI_LOAD_COOLDOWN", true) + LocalDateTimeText(cloud.LastLoadTime + kCloudLoadCooldown);
}

Task<bool> RestoreFromCloud(PlayerRecord cloud) {
  cloud.LastLoadTime = host().clock.UtcNow();
  const std::string text = WriteSaveText(cloud);
  Pending<bool> written;
  IlyraLoginManager::instance().SaveLastLoadTime(cloud.LastLoadTime, written.Setter());
  if (!co_await written) {
    Log::Error("OnSaveLastLoadTimeResult: fail");
    co_return false;
  }
  if (IlyraPlayerData::SaveDataAndQuit(text)) co_return true;
  Log::Error("RestoreFromCloud: the save could not be written");
  co_return false;
}

}  // namespace ilyra
