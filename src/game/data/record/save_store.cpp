#include "game/data/record/save_store.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/record/save_text.h"

namespace ilyra {
namespace {

constexpr std::string_view kSaveFile = IlyraPlayerData::PATH_SAVEFILE;
constexpr std::string_view kBackupKey = IlyraPlayerData::ILYRA_PLAYERDATA_KEY;
constexpr std::string_view kSettingsFile = "settings.json";

std::optional<ParsedSave> Parse(const std::optional<std::string>& text) {
  return text ? ParseSaveText(*text) : std::nullopt;
}

bool IsOfThisVersion(const ParsedSave& save) { return save.record.version == PlayerRecord::SAVEDATA_VERSION; }

// The keys whose values differ between two save texts.
std::vector<std::string> DifferingKeys(std::string_view first, std::string_view second) {
  const nlohmann::json a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
  std::vector<std::string> keys;
  for (const auto& [key, value] : a.items()) {
    if (!b.contains(key) || b.at(key) != value) keys.push_back(key);
  }
  return keys;
}

}  // namespace

// Play itself must never leave what a load would have to mend, such as a balance below zero or an index that points
// nowhere. Should it happen, the error names the fields. The record is written as it stands: the next load mends it as
// it mends any other, and keeps a copy of what it found. The tables are left out here: a record is fitted to those of
// the content that loads it.
void SaveStore::ReportNonsense(const PlayerRecord& record, std::string_view text) {
  PlayerRecord mended = record;
  if (!MendRecord(mended, {})) return;
  Log::Error("The record to save holds values that make no sense: {}",
             fmt::join(DifferingKeys(text, WriteSaveText(mended)), ", "));
}

PlayerRecord SaveStore::Load() {
  if (!files.Exists(kSaveFile)) {
    Save({}, false);
    return {};
  }

  std::optional<ParsedSave> save = Parse(files.Read(kSaveFile));
  if (!save) return Recover();
  if (!IsOfThisVersion(*save)) {
    KeepCopy("is of another version");
    return DiscardOtherVersion(save->record.version);
  }
  const bool isMended = MendRecord(save->record, tables);
  if (!save->unknownKeys.empty()) {
    Log::Warning("{} holds keys that the game doesn't know: {}", kSaveFile, fmt::join(save->unknownKeys, ", "));
  }
  if (isMended || save->wasMended) KeepCopy("holds values that make no sense");
  return std::move(save->record);
}

PlayerRecord SaveStore::Recover() {
  const bool isCopyKept = KeepCopy("is damaged");
  const std::optional<ParsedSave> backup = Parse(BackupText());
  if (backup && !IsOfThisVersion(*backup)) return DiscardOtherVersion(backup->record.version);

  if (backup) {
    Log::Warning("The game goes on from the backup of the save");
  } else {
    Log::Error("Parse save text failed");
  }
  PlayerRecord record = backup ? backup->record : PlayerRecord();
  MendRecord(record, tables);
  // A file that could not even be copied may only be out of reach for now, so it is left until the next save point.
  if (isCopyKept) Save(record, false);
  return record;
}

PlayerRecord SaveStore::DiscardOtherVersion(int version) {
  Log::Error("m_instance.version={}; SAVEDATA_VERSION={}", version, PlayerRecord::SAVEDATA_VERSION);
  EraseSaveAndSettings();
  return {};
}

std::string SaveStore::Save(const PlayerRecord& record, bool withBackup) {
  std::string text = WriteSaveText(record);
  ReportNonsense(record, text);
  WriteFile(text);
  if (withBackup) settings.SetString(kBackupKey, text);
  // Settings that the disk refused are tried again at every save point, not only at the next that keeps a backup, so
  // that a disk with room again is known to have it as soon as the record is written.
  if (withBackup || files.WriteError(kSettingsFile)) settings.Save();
  return text;
}

bool SaveStore::Restore(std::string_view text) {
  const std::optional<ParsedSave> save = ParseSaveText(text);
  if (save && IsOfThisVersion(*save)) return WriteFile(text);
  Log::Error("The text to restore is no save of this version; {} stays as it is", kSaveFile);
  return false;
}

std::optional<std::string> SaveStore::BackupText() const {
  if (!settings.HasKey(kBackupKey)) return std::nullopt;
  return settings.GetString(kBackupKey);
}

void SaveStore::EraseEverything() {
  EraseSaveAndSettings();
  files.DeleteSetAside(kSaveFile);
  files.DeleteSetAside(kSettingsFile);
}

bool SaveStore::KeepCopy(std::string_view fault) {
  const std::optional<std::string> copy = files.SetAside(kSaveFile);
  if (copy) {
    Log::Warning("{} {}; a copy is kept as {}", kSaveFile, fault, *copy);
  } else {
    Log::Error("{} {}, and no copy of it could be kept", kSaveFile, fault);
  }
  return copy.has_value();
}

void SaveStore::EraseSaveAndSettings() {
  settings.DeleteAll();
  settings.Save();
  files.Delete(kSaveFile);
}

bool SaveStore::WriteFile(std::string_view text) {
  const bool isWritten = files.Replace(kSaveFile, text);
  if (!isWritten) Log::Error("{} could not be written and stays as it was", kSaveFile);
  return isWritten;
}

}  // namespace ilyra
