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

namespace ilyra {

class SaveStore {
 public:
  SaveStore(Files& files, Settings& settings) : files(files), settings(settings) {}

  // Without a file this is a new game, whatever the backup holds. A file that can't be read or parsed gives way to the
  // backup, or else to a new game. One of another version empties the settings too, and nothing is written.
  PlayerRecord Load();
  // Returns the record's text, even when the file could not be written; play goes on. A record that a load would have
  // to mend is logged as an error and saved mended.
  std::string Save(const PlayerRecord& record, bool withBackup);
  // Makes the text the save file, unless it is no save of this version.
  bool Restore(std::string_view text);
  std::optional<std::string> BackupText() const;
  // Deletes the save, every setting and the copies kept of both.
  void EraseEverything();
  // Keeps a copy of the save file as it is now, and logs what is wrong with it.
  bool KeepCopy(std::string_view fault);

 private:
  static std::string SoundText(const PlayerRecord& record);
  PlayerRecord Recover();
  PlayerRecord DiscardOtherVersion(int version);
  void EraseSaveAndSettings();
  bool WriteFile(std::string_view text);

  Files& files;
  Settings& settings;
};

}  // namespace ilyra
