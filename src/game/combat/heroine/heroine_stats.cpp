/*
 * Adds up what the equipped weapons and the partners give, and turns those sums into her critical
 * chance, maximum HP and healing per tick. Nothing is stored here: the caller builds the weapon
 * and partner sums first and hands them to the three functions at the end. Bonuses of one kind add
 * up before they are applied to a base value.
 */
#include "game/combat/heroine/heroine_stats.h"

#include "engine/core/saturate.h"

namespace ilyra {
namespace {

constexpr float kBaseCriticalChance = 5;
constexpr float kRegeneratedShare = 0.01f;

// `WeaponSkillType` starts with these three for each element in turn.
enum class ElementSkill { AtkElement, AtkMight, Double, Count };

// Relies on the order of both enums: each element owns three consecutive weapon skills. An element
// of value 2 with `Double` gives 2 * 3 + 2 = 8. Callers must turn away `none` first, as it has no
// such group.
WeaponSkillType SkillOf(IlyraElement element, ElementSkill kind) {
  return static_cast<WeaponSkillType>(static_cast<int>(element) * static_cast<int>(ElementSkill::Count) +
                                      static_cast<int>(kind));
}

}  // namespace

int WeaponTotalAtk(std::span<const EquippedWeapon> weapons) {
  int total = 0;
  for (const auto& [data, stat] : weapons) {
    // Needs both rows, since the attack is worked out from the weapon and its stats together. The
    // sum stops at the limit of int instead of wrapping around.
    if (data && stat) total = SaturatingAdd(total, data->Atk(*stat));
  }
  return total;
}

WeaponElementBuff WeaponElementBuff::Of(std::span<const EquippedWeapon> weapons) {
  // With an empty first slot or a weapon without element, the result is neutral, a factor of 1 and
  // no double chance, whatever the other slots hold.
  if (weapons.empty() || !weapons.front().data) return {};
  const IlyraElement element = weapons.front().data->element;
  if (element == IlyraElement::none) return {};

  float elementSum = 0, mightSum = 0, doubleSum = 0;
  for (const auto& [data, stat] : weapons) {
    if (!data) continue;
    if (data->skill1type == SkillOf(element, ElementSkill::AtkElement)) elementSum += data->skill1value;
    if (data->skill1type == SkillOf(element, ElementSkill::AtkMight)) mightSum += data->skill1value;
    if (data->skill1type == SkillOf(element, ElementSkill::Double)) doubleSum += data->skill1value;
    // The double chance is the one kind that may sit in either skill of a weapon, so one weapon
    // can add to it twice.
    if (data->skill2type == SkillOf(element, ElementSkill::Double)) doubleSum += data->skill2value;
  }
  // Each kind is summed over the weapons, then the two multiply: sums of 0.2 and 0.1 give 1.2 *
  // 1.1 = 1.32.
  return {element, (1 + elementSum) * (1 + mightSum), doubleSum};
}

WeaponSkillBuff WeaponSkillBuff::Of(std::span<const EquippedWeapon> weapons) {
  const auto sum = [weapons](WeaponSkillType type) {
    float total = 0;
    for (const auto& [data, stat] : weapons) {
      if (data && data->skill2type == type) total += data->skill2value;
    }
    return total;
  };
  return {.currentWeaponSkillCri = sum(WeaponSkillType::Cri1),
          .currentWeaponSkillHP = sum(WeaponSkillType::HP),
          .currentWeaponSkillHitBreak = sum(WeaponSkillType::hit_break),
          .currentWeaponSkillHPReg = sum(WeaponSkillType::skill_Hpreg),
          .currentWeaponSkillHitTP = sum(WeaponSkillType::hit_tp)};
}

void PartnerSkillBuff::Add(PartnerSkillType type, float value, IlyraElement element) {
  using enum PartnerSkillType;
  // Turns a run of enumerators into an index from 0, so the attack skills must stay in the order
  // of the elements and the cooldown skills in the order of the slots.
  const auto stepsFrom = [type](PartnerSkillType first) { return static_cast<int>(type) - static_cast<int>(first); };
  switch (type) {
    case PartnerHP:
      currentPartnerHP += value;
      break;
    case PartnerFireAtk:
    case PartnerIceAtk:
    case PartnerWindAtk:
    case PartnerHolyAtk:
    case PartnerDarkAtk:
      // An attack skill for another element than hers adds nothing.
      if (stepsFrom(PartnerFireAtk) == static_cast<int>(element)) damageFactor += value;
      break;
    case PartnerCri:
      currentPartnerCri += value;
      break;
    case PartnerReg:
      currentPartnerAutoRevertHp += value;
      break;
    case PartnerSP:
      currentPartnerSP += value;
      break;
    case PartnerCardDrop:
      currentPartnerCardDrop += value;
      break;
    case PartnerSkill01CD:
    case PartnerSkill02CD:
    case PartnerSkill03CD:
    case PartnerSkill04CD:
      currentPartnerSkillCD.at(stepsFrom(PartnerSkill01CD)) += value;
      break;
    case PartnerFairySP:
      currentPartnerFairySP += value;
      break;
    default:
      break;
  }
}

int CriticalChance(const WeaponSkillBuff& weapons, const PartnerSkillBuff& partners, int fairyCri) {
  // All parts are percent points: 10 from weapons, the base of 5, 3 from partners and 20 from the
  // fairy make 38.
  return Saturate<int>(weapons.currentWeaponSkillCri + kBaseCriticalChance + partners.currentPartnerCri +
                       static_cast<float>(fairyCri));
}

int MaxHp(int levelHp, const WeaponSkillBuff& weapons, const PartnerSkillBuff& partners) {
  // The bonuses share one factor, and the added half rounds to the nearest: 105 HP with 0.1 and
  // 0.05 is 120.75, which becomes 121.
  return Saturate<int>(static_cast<float>(levelHp) * (weapons.currentWeaponSkillHP + 1 + partners.currentPartnerHP) +
                       0.5f);
}

int RegeneratedHp(int maxHp, const PartnerSkillBuff& partners) {
  // One percent of the maximum, raised by the partners: 2000 HP with a bonus of 0.5 heals 30.
  return Saturate<int>(static_cast<float>(maxHp) * (partners.currentPartnerAutoRevertHp + 1) * kRegeneratedShare);
}

}  // namespace ilyra
