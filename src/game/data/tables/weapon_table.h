/*
 * Describes every weapon kind: its texts, modifiers, two skills, evolution costs and dismantling
 * payout. A WeaponData holds what doesn't change with level; Atk combines it with a WeaponStatData
 * row for the level wanted. Rows are found by id, and bag entries keep plain pointers to them, so
 * the loaded rows must stay in place while such entries exist.
 */
#pragma once

#include "game/data/ilyra_element.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(WeaponCategory, sword);

// Counting starts at none = -1, so WpnFireAtkElement is 0 and is what a value-initialized field
// holds until its row is read. The five elements follow in runs of three, fire at 0 to 2 up to
// dark at 12 to 14, and Cri1 is 15. Inserting an entry shifts the number of each one after it.
ILYRA_ENUM(WeaponSkillType, none = -1, WpnFireAtkElement, WpnFireAtkMight, WpnFireDouble, WpnIceAtkElement,
           WpnIceAtkMight, WpnIceDouble, WpnWindAtkElement, WpnWindAtkMight, WpnWindDouble, WpnHolyAtkElement,
           WpnHolyAtkMight, WpnHolyDouble, WpnDarkAtkElement, WpnDarkAtkMight, WpnDarkDouble, Cri1, HP, hit_tp,
           hit_break, skill_Hpreg, sp, bag);

struct WeaponData {
  void Read(const TableRow& row);
  // The attack of such a weapon at the level of `stat`.
  int Atk(const WeaponStatData& stat) const;

  int id = 0;
  int limitLv = 0;  // The evolution stage, which the name shows unless it is 0.
  std::string name;
  int maxlevel = 0;
  int star = 0;
  WeaponCategory category{};
  IlyraElement element{};
  // Multiplies the level's attack after bonusAtk has been added.
  float atkMod = 0;
  float spMod = 0;
  std::string skill1name;  // Empty, like the description, when there is no such skill.
  std::string skill1des;
  std::string skill1icon;
  // Read whether or not the skill has texts, so it is filled independently of skill1name.
  WeaponSkillType skill1type{};
  float skill1value = 0;
  std::string skill2name;  // Empty, like the description, when there is no such skill.
  std::string skill2des;
  std::string skill2icon;
  WeaponSkillType skill2type{};
  float skill2value = 0;
  std::string icon;
  int limitWeaponId = 0;  // What it evolves into; FIELD_EMPTY_ID when it can't.
  int limitItemId1 = 0;
  int limitItemId2 = 0;
  int limitItemId3 = 0;
  int count1 = 0;
  int count2 = 0;
  int count3 = 0;
  std::vector<int> undoDropGroupId;  // Paid out when it is dismantled.
  // Flat attack that atkMod scales too: 20 here with an atkMod of 1.5 is worth 30.
  int bonusAtk = 0;
};

class WeaponTable : public Table<WeaponData, &WeaponData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "weapon";
  // These names are matched against the table's columns at run time, so a renamed column has to be
  // changed here as well; the compiler can't notice a mismatch.
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_LIMITLV = "limitLv";
  static constexpr std::string_view FIELD_NAME = "name";
  static constexpr std::string_view FIELD_MAXLEVEL = "maxlevel";
  static constexpr std::string_view FIELD_STAR = "star";
  static constexpr std::string_view FIELD_CATEGORY = "category";
  static constexpr std::string_view FIELD_ELEMENT = "element";
  static constexpr std::string_view FIELD_ATKMOD = "atkMod";
  static constexpr std::string_view FIELD_SPMOD = "spMod";
  static constexpr std::string_view FIELD_SKILL1NAME = "skill1name";
  static constexpr std::string_view FIELD_SKILL1DES = "skill1des";
  static constexpr std::string_view FIELD_SKILL1ICON = "skill1icon";
  static constexpr std::string_view FIELD_SKILL1TYPE = "skill1type";
  static constexpr std::string_view FIELD_SKILL1VALUE = "skill1value";
  static constexpr std::string_view FIELD_SKILL2NAME = "skill2name";
  static constexpr std::string_view FIELD_SKILL2DES = "skill2des";
  static constexpr std::string_view FIELD_SKILL2ICON = "skill2icon";
  static constexpr std::string_view FIELD_SKILL2TYPE = "skill2type";
  static constexpr std::string_view FIELD_SKILL2VALUE = "skill2value";
  static constexpr std::string_view FIELD_ICON = "icon";
  static constexpr std::string_view FIELD_LIMITWEAPONID = "limitWeaponId";
  static constexpr std::string_view FIELD_LIMITITEMID1 = "limitItemId1";
  static constexpr std::string_view FIELD_LIMITITEMID2 = "limitItemId2";
  static constexpr std::string_view FIELD_LIMITITEMID3 = "limitItemId3";
  static constexpr std::string_view FIELD_COUNT1 = "count1";
  static constexpr std::string_view FIELD_COUNT2 = "count2";
  static constexpr std::string_view FIELD_COUNT3 = "count3";
  static constexpr std::string_view FIELD_UNDODROPGROUPID = "undoDropGroupId";
  static constexpr std::string_view FIELD_BONUSATK = "bonusAtk";
  // Differs from the 0 that id fields start with, so a limitWeaponId of 0 doesn't read as "can't
  // evolve".
  static constexpr int FIELD_EMPTY_ID = -1;
  static constexpr int MAX_CHARACTER_EQUIP_SOLT = 5;

  WeaponTable() : Table("WeaponTable") {}
};

}  // namespace ilyra
