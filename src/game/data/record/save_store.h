// Where the record is kept: the save file, and a backup of its text among the settings.
//
// The file is replaced all at once, so after a failed write or a crash it holds the old record or the new one. A load
// always gives a record that can be played, and never loses a file: before one that is damaged or of another version is
// replaced or deleted, a copy is kept beside it and its name logged. Only the player's own reset removes those copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/files.h"
#include "engine/host/settings.h"
#include "game/data/record/player_record.h"
#include "game/data/record/record_repair.h"

namespace ilyra {

class SaveStore {
 public:
  // A record is mended against the tables given.
  SaveStore(Files& files, Settings& settings, const RecordTables& tables = {})
      : files(files), settings(settings), tables(tables) {}

  // Without a file this is a new game, whatever the backup holds. A file that can't be read or parsed gives way to the
  // backup, or else to a new game. One of another version empties the settings too, and nothing is written. The record
  // given is mended (`MendRecord`), and a copy is kept of a file that had to be.
  PlayerRecord Load();
  // Returns the record's text, even when the file could not be written; play goes on. A record that a load would have
  // to mend is logged as an error and saved as it stands.
  std::string Save(const PlayerRecord& record, bool withBackup);
  // Makes the text the save file, unless it is no save of this version.
  bool Restore(std::string_view text);
  std::optional<std::string> BackupText() const;
  // Deletes the save, every setting and the copies kept of both.
  void EraseEverything();
  // Keeps a copy of the save file as it is now, and logs what is wrong with it.
  bool KeepCopy(std::string_view fault);

 private:
  static void ReportNonsense(const PlayerRecord& record, std::string_view text);
  PlayerRecord Recover();
  PlayerRecord DiscardOtherVersion(int version);
  void EraseSaveAndSettings();
  bool WriteFile(std::string_view text);

  Files& files;
  Settings& settings;
  RecordTables tables;
};

}  // namespace ilyra
