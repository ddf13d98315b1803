/*
 * Turns a weapon row into a WeaponData with display-ready texts, and works out a weapon's attack
 * from that row and a level row.
 */
#include "game/data/tables/weapon_table.h"

#include <fmt/core.h>

#include "engine/core/saturate.h"

namespace ilyra {
namespace {

constexpr std::string_view kNoSkill = "-1";

// Leaves both strings as they were, and so empty on a fresh row, when the name column holds "-1".
// The raw text is compared before localizing, so the marker never ends up as a skill name.
void ReadSkillTexts(const TableRow& row, std::string_view nameColumn, std::string_view desColumn, std::string& name,
                    std::string& des) {
  if (row.Text(nameColumn) == kNoSkill) return;
  name = row.Localized(nameColumn);
  des = row.Localized(desColumn);
}

}  // namespace

void WeaponData::Read(const TableRow& row) {
  row.Read(WeaponTable::FIELD_ID, id);
  row.Read(WeaponTable::FIELD_LIMITLV, limitLv);
  name = row.Localized(WeaponTable::FIELD_NAME);
  row.Read(WeaponTable::FIELD_MAXLEVEL, maxlevel);
  row.Read(WeaponTable::FIELD_STAR, star);
  row.Read(WeaponTable::FIELD_CATEGORY, category);
  row.Read(WeaponTable::FIELD_ELEMENT, element);
  row.Read(WeaponTable::FIELD_ATKMOD, atkMod);
  row.Read(WeaponTable::FIELD_SPMOD, spMod);
  row.Read(WeaponTable::FIELD_SKILL1ICON, skill1icon);
  row.Read(WeaponTable::FIELD_SKILL1TYPE, skill1type);
  row.Read(WeaponTable::FIELD_SKILL1VALUE, skill1value);
  row.Read(WeaponTable::FIELD_SKILL2ICON, skill2icon);
  row.Read(WeaponTable::FIELD_SKILL2TYPE, skill2type);
  row.Read(WeaponTable::FIELD_SKILL2VALUE, skill2value);
  row.Read(WeaponTable::FIELD_ICON, icon);
  row.Read(WeaponTable::FIELD_LIMITWEAPONID, limitWeaponId);
  row.Read(WeaponTable::FIELD_LIMITITEMID1, limitItemId1);
  row.Read(WeaponTable::FIELD_LIMITITEMID2, limitItemId2);
  row.Read(WeaponTable::FIELD_LIMITITEMID3, limitItemId3);
  row.Read(WeaponTable::FIELD_COUNT1, count1);
  row.Read(WeaponTable::FIELD_COUNT2, count2);
  row.Read(WeaponTable::FIELD_COUNT3, count3);
  row.Read(WeaponTable::FIELD_UNDODROPGROUPID, undoDropGroupId);
  row.Read(WeaponTable::FIELD_BONUSATK, bonusAtk);

  ReadSkillTexts(row, WeaponTable::FIELD_SKILL1NAME, WeaponTable::FIELD_SKILL1DES, skill1name, skill1des);
  ReadSkillTexts(row, WeaponTable::FIELD_SKILL2NAME, WeaponTable::FIELD_SKILL2DES, skill2name, skill2des);
  // Has to follow the reads of limitLv and name, since it builds on both: stage 2 of "Saber"
  // becomes "R2 Saber".
  if (limitLv != 0) name = fmt::format("R{} {}", limitLv, name);
}

int WeaponData::Atk(const WeaponStatData& stat) const {
  // The bonus goes in before the multiplier and is scaled with the rest: atk 100, bonusAtk 20 and
  // atkMod 1.5 give 180. Both the sum and the conversion back to int saturate, so extreme rows
  // don't wrap around.
  return Saturate<int>(static_cast<float>(SaturatingAdd(stat.atk, bonusAtk)) * atkMod);
}

}  // namespace ilyra
