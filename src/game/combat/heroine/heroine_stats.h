// What weapons and partners give the heroine, as plain arithmetic.
#pragma once

#include <array>
#include <span>

#include "game/data/record/ilyra_character_data.h"
#include "game/data/tables/partner_table.h"
#include "game/data/tables/weapon_stat_table.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {

// A slot of the equipment set. An empty one has no rows.
struct EquippedWeapon {
  const WeaponData* data = nullptr;
  const WeaponStatData* stat = nullptr;
};

int WeaponTotalAtk(std::span<const EquippedWeapon> weapons);

// The first slot gives the element, and only skills of that element count.
struct WeaponElementBuff {
  static WeaponElementBuff Of(std::span<const EquippedWeapon> weapons);

  IlyraElement element = IlyraElement::none;
  float damageFactor = 1;
  float doubleAtkChance = 0;
};

// The sums of the weapons' second skills.
struct WeaponSkillBuff {
  static WeaponSkillBuff Of(std::span<const EquippedWeapon> weapons);

  float currentWeaponSkillCri = 0;  // In percent points.
  float currentWeaponSkillHP = 0;
  float currentWeaponSkillHitBreak = 0;
  float currentWeaponSkillHPReg = 0;
  float currentWeaponSkillHitTP = 0;
};

// The sums of the partners' skills. Factors start at 1, bonuses at 0.
struct PartnerSkillBuff {
  // Adds one skill for a heroine of that element.
  void Add(PartnerSkillType type, float value, IlyraElement element);

  float damageFactor = 1;
  float currentPartnerSP = 1;
  float currentPartnerCardDrop = 1;
  float currentPartnerFairySP = 1;
  float currentPartnerCri = 0;  // In percent points.
  float currentPartnerHP = 0;
  float currentPartnerAutoRevertHp = 0;
  // The share taken off the cooldown, by skill slot.
  std::array<float, IlyraCharacterData::MAX_SKILL_SOLT> currentPartnerSkillCD{};
};

// In percent.
int CriticalChance(const WeaponSkillBuff& weapons, const PartnerSkillBuff& partners, int fairyCri);
int MaxHp(int levelHp, const WeaponSkillBuff& weapons, const PartnerSkillBuff& partners);
// What one tick of the regeneration heals.
int RegeneratedHp(int maxHp, const PartnerSkillBuff& partners);

}  // namespace ilyra
