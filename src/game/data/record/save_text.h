// The record as JSON, the form in which the save file, its backup and the cloud hold it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/record/player_record.h"

namespace ilyra {

struct ParsedSave {
  // As the text holds it: `MendRecord` makes it one that can be played.
  PlayerRecord record;
  // Some value could not be taken as it stood, such as a number beyond its field's range or a fraction in a whole one.
  bool wasMended = false;
  // The first few keys, quoted, that the game doesn't know where it writes a fixed set: the record's own, a weapon's, a
  // partner's, a character's and the characters' names. Each counts as mended.
  std::vector<std::string> unknownKeys;
  // The text itself held the current character, who thus isn't one made up for the record.
  bool hadCurrentCharacter = false;
};

// The keys always come in the same order, with no white space between them.
std::string WriteSaveText(const PlayerRecord& record);

// Nothing when the text is no JSON object or its version is no number. Anything else gives a record that holds as much
// of the text as could be used: unknown keys are ignored (but count as mended), and what is missing, null or of the
// wrong type has the value of a new game.
std::optional<ParsedSave> ParseSaveText(std::string_view text);

}  // namespace ilyra
