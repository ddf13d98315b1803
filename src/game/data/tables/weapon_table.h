#pragma once

#include "game/data/ilyra_element.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(WeaponCategory, sword);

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
  float atkMod = 0;
  float spMod = 0;
  std::string skill1name;  // Empty, like the description, when there is no such skill.
  std::string skill1des;
  std::string skill1icon;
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
  int bonusAtk = 0;
};

class WeaponTable : public Table<WeaponData, &WeaponData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "weapon";
  static constexpr int FIELD_EMPTY_ID = -1;
  static constexpr int MAX_CHARACTER_EQUIP_SOLT = 5;

  WeaponTable() : Table("WeaponTable") {}
};

}  // namespace ilyra
