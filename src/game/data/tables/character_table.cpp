#include "game/data/tables/character_table.h"

#include "engine/core/log.h"
#include "game/data/data_hooks.h"
#include "game/data/record/ilyra_player_data.h"

namespace ilyra {

void CharacterData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("characterid", characterID);
  row.Read("name", name);
  row.Read("level", level);
  row.Read("atk", atk);
  row.Read("hp", hp);
  row.Read("lvupsp", lvupsp);
  row.Read("matk", matk);
  row.Read("cri", cri);
  row.Read("crid", crid);
  row.Read("CastSpd", CastSpd);
  row.Read("mpreg", mpreg);
  row.Read("mp", mp);
  row.Read("aspd", aspd);
}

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

bool CharacterTable::LevelUpCharacter(CharacterID characterID, int level) const {
  const CharacterData* current = FindLevel(characterID, level);
  IlyraCharacterData* character = IlyraPlayerData::instance().GetCurrentCharacterData();
  if (!current || !character) {
    Log::Error("LevelUpCharacter: can't find CharacterData, characterID={}, level={}", EnumName(characterID), level);
    return false;
  }
  if (current->lvupsp == 0 || !FindLevel(characterID, level + 1)) {
    Log::Error("LevelUpCharacter: no next level");
    return false;
  }
  ++character->Level;
  DataHooks::instance().logLevelup(character->Level);
  return true;
}

}  // namespace ilyra
