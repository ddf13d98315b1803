#pragma once

#include "game/data/character_id.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

// One character at one level.
struct CharacterData {
  void Read(const TableRow& row);

  int id = 0;
  CharacterID characterID{};
  std::string name;
  int level = 0;
  int atk = 0;
  int hp = 0;
  int lvupsp = 0;  // The SP that the next level costs; 0 on the last.
  int matk = 0;
  int cri = 0;
  int crid = 0;
  int CastSpd = 0;
  int mpreg = 0;
  int mp = 0;
  float aspd = 0;
};

class CharacterTable : public Table<CharacterData, &CharacterData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "character";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_CHARACTERID = "characterid";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_LEVEL = "level";
  static constexpr std::string_view FIELD_ATK = "atk";
  static constexpr std::string_view FIELD_HP = "hp";
  static constexpr std::string_view FIELD_LVUPSP = "lvupsp";
  static constexpr std::string_view FIELD_MATK = "matk";
  static constexpr std::string_view FIELD_CRI = "cri";
  static constexpr std::string_view FIELD_CRID = "crid";
  static constexpr std::string_view FIELD_CASTSPD = "CastSpd";
  static constexpr std::string_view FIELD_MPREG = "mpreg";
  static constexpr std::string_view FIELD_MP = "mp";
  static constexpr std::string_view FIELD_ASPD = "aspd";
  // Named in the text, read by nothing.
  static constexpr std::string_view FIELD_ADS_REWARD_SP = "ads_reward_sp";

  CharacterTable() : Table("CharacterTable") {}

  const CharacterData* FindLevel(CharacterID characterID, int level) const;
  // The same, but a missing row is logged as an error.
  const CharacterData* GetCharacterData(CharacterID characterID, int level) const;
  // Raises the current character, whose id and level these are, unless that level is the last. The caller pays.
  bool LevelUpCharacter(CharacterID characterID, int level) const;
};

}  // namespace ilyra
