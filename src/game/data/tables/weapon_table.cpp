#include "game/data/tables/weapon_table.h"

#include <fmt/core.h>

#include "engine/core/saturate.h"

namespace ilyra {
namespace {

constexpr std::string_view kNoSkill = "-1";

void ReadSkillTexts(const TableRow& row, const std::string& skill, std::string& name, std::string& des) {
  if (row.Text(skill + "name") == kNoSkill) return;
  name = row.Localized(skill + "name");
  des = row.Localized(skill + "des");
}

}  // namespace

void WeaponData::Read(const TableRow& row) {
  row.Read("id", id);
  row.Read("limitLv", limitLv);
  name = row.Localized("name");
  row.Read("maxlevel", maxlevel);
  row.Read("star", star);
  row.Read("category", category);
  row.Read("element", element);
  row.Read("atkMod", atkMod);
  row.Read("spMod", spMod);
  row.Read("skill1icon", skill1icon);
  row.Read("skill1type", skill1type);
  row.Read("skill1value", skill1value);
  row.Read("skill2icon", skill2icon);
  row.Read("skill2type", skill2type);
  row.Read("skill2value", skill2value);
  row.Read("icon", icon);
  row.Read("limitWeaponId", limitWeaponId);
  row.Read("limitItemId1", limitItemId1);
  row.Read("limitItemId2", limitItemId2);
  row.Read("limitItemId3", limitItemId3);
  row.Read("count1", count1);
  row.Read("count2", count2);
  row.Read("count3", count3);
  row.Read("undoDropGroupId", undoDropGroupId);
  row.Read("bonusAtk", bonusAtk);

  ReadSkillTexts(row, "skill1", skill1name, skill1des);
  ReadSkillTexts(row, "skill2", skill2name, skill2des);
  if (limitLv != 0) name = fmt::format("R{} {}", limitLv, name);
}

int WeaponData::Atk(const WeaponStatData& stat) const {
  return Saturate<int>(static_cast<float>(SaturatingAdd(stat.atk, bonusAtk)) * atkMod);
}

}  // namespace ilyra
