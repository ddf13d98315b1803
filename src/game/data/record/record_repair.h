// A save can be edited, damaged or made with other content. `MendRecord` brings such a record back to one that the
// game can play: nothing in it may crash the game, overflow a sum or point past the end of a list or a table. It
// changes as little as it can and leaves alone whatever play itself leaves in a record, such as a slot that still holds
// the uid of a dismantled weapon or a bar filled past its level while the level-up button was held.
#pragma once

#include "game/data/record/player_record.h"

namespace ilyra {

class AreaTable;
class CharacterTable;
class ItemTable;
class PartnerRankupTable;
class PartnerTable;
class RealmTable;
class SkillTable;
class WeaponStatTable;
class WeaponTable;

// What a record is fitted to. A table that is missing objects to nothing.
struct RecordTables {
  // Those that are loaded now.
  static RecordTables Loaded();

  const AreaTable* areas = nullptr;
  const CharacterTable* levels = nullptr;
  const SkillTable* skills = nullptr;
  const RealmTable* realms = nullptr;
  const ItemTable* items = nullptr;
  const WeaponTable* weapons = nullptr;
  const WeaponStatTable* weaponStats = nullptr;
  const PartnerTable* partners = nullptr;
  const PartnerRankupTable* partnerRanks = nullptr;
};

// Numbers out of range, indexes that point nowhere, duplicates and lists that don't match, and then areas, weapons,
// partners, items, realms, skills and levels that the tables have no row for. Tells whether it changed anything; a
// record that it has mended needs no more.
bool MendRecord(PlayerRecord& record, const RecordTables& tables);

}  // namespace ilyra
