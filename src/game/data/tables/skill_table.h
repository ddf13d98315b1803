#pragma once

#include "game/data/character_id.h"
#include "game/framework/tables/table_base.h"

namespace ilyra {

ILYRA_ENUM(RuneType, none = -1, fire, water, wind, holy, dark, MAX);

ILYRA_ENUM(RuneEffectType, none, add_damage_add_cooldown, add_cri_damage, dodge_add_damage, notp_add_cooldown,
           cri_cooldown_skill4, sustain_atk, skill01_chain_skill02, skill02_chain_skill01, cri_sub_cooldown_time,
           fairy_full_mp, fairy_def, fairy_cri, fairy_attack, defense, max_mp, sub_atkpen);

// A skill as it is without a rune (its base row) or with one of its four runes.
struct SkillData {
  void Read(const TableRow& row);
  // Shortens `battleCd` by the share that the partners take off the cooldown together.
  void SetPartnerSkillCD(float reduction) const;
  void RevertSkillData() const { battleEffectTime = rune_value; }

  int id = 0;
  CharacterID character{};
  int skillid = 0;  // Which of the character's skills, 0 to 3.
  std::string skillname;
  std::string skill_des;
  std::string skill_icon;
  std::string anim;
  float power = 0;
  int cost = 0;  // In TP.
  float cd = 0;
  float gcd = 0;
  RuneType rune_type{};
  float rune_value = 0;  // A factor, an amount or seconds, by effect.
  std::string rune_name;
  RuneEffectType rune_effect_type{};
  std::string rune_des;
  int unlocklv = 0;
  int slot = 0;  // Its button on the skill screen.
  std::string bufficon;
  std::string rune_icon;

  // The cooldown in force, and the time that the rune's effect has left.
  mutable float battleCd = 0;
  mutable float battleEffectTime = 0;
};

class SkillTable : public Table<SkillData, &SkillData::id> {
 public:
  static constexpr std::string_view TABLE_NAME = "skill";
  static constexpr std::string_view FIELD_ID = "id";
  static constexpr std::string_view FIELD_CHARACTER = "character";
  static constexpr std::string_view FIELD_SKILLID = "skillid";
  static constexpr std::string_view FIELD_SKILLNAME = "skillname";
  static constexpr std::string_view FIELD_SKILL_DES = "skill_des";
  static constexpr std::string_view FIELD_SKILL_ICON = "skill_icon";
  static constexpr std::string_view FIELD_ANIM = "anim";
  static constexpr std::string_view FIELD_POWER = "power";
  static constexpr std::string_view FIELD_COST = "cost";
  static constexpr std::string_view FIELD_CD = "cd";
  static constexpr std::string_view FIELD_GCD = "gcd";
  static constexpr std::string_view FIELD_RUNE_TYPE = "rune_type";
  static constexpr std::string_view FIELD_RUNE_VALUE = "rune_value";
  static constexpr std::string_view FIELD_RUNE_NAME = "rune_name";
  static constexpr std::string_view FIELD_RUNE_EFFECT_TYPE = "rune_effect_type";
  static constexpr std::string_view FIELD_RUNE_DES = "rune_des";
  static constexpr std::string_view FIELD_UNLOCKLV = "unlocklv";
  static constexpr std::string_view FIELD_SLOT = "slot";
  static constexpr std::string_view FIELD_BUFFICON = "bufficon";
  // The rows of one skill: the base row and its runes.
  static constexpr int MAX_SKILL_RUNE = 5;
  static constexpr std::string_view FIELD_NO_VALUE = "-1";

  SkillTable() : Table("SkillTable") {}

  const SkillData* GetSkillData(int id) const;
  Rows GetSkillDataList(CharacterID character, int skillid) const;
  // The skill's base row.
  const SkillData* GetUnlockSkillData(CharacterID character, int skillid) const;
  // Gives the current character the skills that its level has reached, and announces each new skill and rune once.
  void UpdateSkillUnlock() const;
};

}  // namespace ilyra
