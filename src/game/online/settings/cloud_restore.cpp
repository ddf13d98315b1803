/*
 * Checks the cloud's copy of the record and puts it in place of the local save. Callers first pass
 * the text to RestorableCloudRecord, which parses it, applies the cool-down and tells the player
 * of a refusal. They then hand the same text, not the parsed record, to RestoreFromCloud.
 */
#include "game/online/settings/cloud_restore.h"

#include <nlohmann/json.hpp>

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
  // MendRecord stands first so that it runs even when the parser has already mended something; the
  // other way round, the short circuit would skip it.
  if (MendRecord(parsed->record, RecordTables::Loaded()) || parsed->wasMended) {
    Log::Warning("The cloud's copy of the record holds values that make no sense; it is read mended");
  }
  return std::move(parsed->record);
}

bool IsInLoadCooldown(const PlayerRecord& cloud, Ticks now) {
  // 23 hours and 30 minutes give 23.5, which is refused; exactly 24 is allowed. A load time later
  // than now gives a negative number and is refused too.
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
    // Callers look just at whether there is a record, so a refused one is dropped here.
    cloud.reset();
  }
  return cloud;
}

std::string LoadCooldownText(const PlayerRecord& cloud) {
  return L("SETTINGSUI_LOAD_COOLDOWN", true) + LocalDateTimeText(cloud.LastLoadTime + kCloudLoadCooldown);
}

namespace {

// The cloud's text with this restore's time in it, and otherwise as the cloud holds it: the load that follows mends it
// as it mends any save, and keeps a copy of it when it has to change anything.
std::string StampedWithLoadTime(std::string_view cloudText, Ticks now) {
  // The ordered type keeps the keys in the cloud's order. Without exceptions, text that can't be
  // parsed gives a value that is no object, and the text is then returned unchanged.
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(cloudText, nullptr, /*allow_exceptions=*/false);
  if (!record.is_object()) return std::string(cloudText);
  record["LastLoadTime"] = now;
  return record.dump();
}

}  // namespace

Task<bool> RestoreFromCloud(std::string cloudText) {
  // Read once, so the cloud and the new save carry the same time.
  const Ticks now = host().clock.UtcNow();
  Pending<bool> written;
  IlyraLoginManager::instance().SaveLastLoadTime(now, written.Setter());
  // The cloud is stamped before the local save is touched: if that fails, nothing on the device
  // has changed.
  if (!co_await written) {
    Log::Error("OnSaveLastLoadTimeResult: fail");
    co_return false;
  }
  if (IlyraPlayerData::SaveDataAndQuit(StampedWithLoadTime(cloudText, now))) co_return true;
  Log::Error("RestoreFromCloud: the save could not be written");
  co_return false;
}

}  // namespace ilyra
