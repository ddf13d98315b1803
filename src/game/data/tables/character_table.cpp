/*
 * Reads one row per character and level, and raises the current character by one level. The rows
 * only tell whether a next level exists; the level itself is changed in the record behind
 * `IlyraPlayerData` and then reported through `DataHooks`.
 */
#include "game/data/tables/character_table.h"

#include "engine/core/log.h"
#include "game/data/data_hooks.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

void CharacterData::Read(const TableRow& row) {
  row.Read(CharacterTable::FIELD_ID, id);
  row.Read(CharacterTable::FIELD_CHARACTERID, characterID);
  row.Read(CharacterTable::FIELD_NAME, name);
  row.Read(CharacterTable::FIELD_LEVEL, level);
  row.Read(CharacterTable::FIELD_ATK, atk);
  row.Read(CharacterTable::FIELD_HP, hp);
  row.Read(CharacterTable::FIELD_LVUPSP, lvupsp);
  row.Read(CharacterTable::FIELD_MATK, matk);
  row.Read(CharacterTable::FIELD_CRI, cri);
  row.Read(CharacterTable::FIELD_CRID, crid);
  row.Read(CharacterTable::FIELD_CASTSPD, CastSpd);
  row.Read(CharacterTable::FIELD_MPREG, mpreg);
  row.Read(CharacterTable::FIELD_MP, mp);
  row.Read(CharacterTable::FIELD_ASPD, aspd);
}

// Searches by character and level together, since the table's key is the row's own `id`. It logs
// nothing, so it can also be used to ask whether a level exists.
const CharacterData* CharacterTable::FindLevel(CharacterID characterID, int level) const {
  return First(
      [&](const CharacterData& character) { return character.characterID == characterID && character.level == level; });
}

const CharacterData* CharacterTable::GetCharacterData(CharacterID characterID, int level) const {
  const CharacterData* data = FindLevel(characterID, level);
  if (!data) {
    Log::Error("GetCharacterData: can't find CharacterData, characterID={}, level={}", EnumName(characterID), level);
  }
  return data;
}

// The arguments choose the rows to check, but the raise goes to the current character's record.
// Nothing here compares the two, so the caller must pass that character's own id and level.
bool CharacterTable::LevelUpCharacter(CharacterID characterID, int level) const {
  const CharacterData* current = FindLevel(characterID, level);
  IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  if (!current || !character) {
    Log::Error("LevelUpCharacter: can't find CharacterData, characterID={}, level={}", EnumName(characterID), level);
    return false;
  }
  // Either sign marks the last level: a cost of 0, or no row for the level above. With rows for
  // levels 1 to 5, a call at level 5 fails even if that row has a cost.
  if (current->lvupsp == 0 || !FindLevel(characterID, level + 1)) {
    Log::Error("LevelUpCharacter: no next level");
    return false;
  }
  ++character->Level;
  // Comes after the raise, so going from level 4 to 5 reports 5.
  DataHooks::instance().logLevelup(character->Level);
  return true;
}

}  // namespace ilyra
