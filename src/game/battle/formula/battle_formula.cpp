/*
 * Copies the figures a hit needs out of the heroine, the mob and the skill row, then multiplies
 * them into damage. Since the formulas see only these copies and their arguments, they keep no
 * state and can be called in any order. Hits by the heroine herself come to 0 when her `battleHP`
 * is 0 or less; partner and fairy damage makes no such test.
 */
#include "game/battle/formula/battle_formula.h"

#include "engine/core/saturate.h"
#include "game/combat/heroine/character_controller_base.h"
#include "game/combat/mobs/battle_mob_data.h"
#include "game/data/tables/skill_table.h"

namespace ilyra {

HeroineStrike HeroineStrike::Of(const CharacterControllerBase& heroine) {
  return {.battleAtk = heroine.battleAtk,
          .battleHP = heroine.battleHP,
          .element = heroine.element,
          .weaponElementBuff = heroine.battleWeaponElementBuff,
          .partnerElementBuff = heroine.battlePartnerElementBuff};
}

MobGuard MobGuard::Of(const BattleMobData& mob) {
  return {.element = mob.element, .defMod = mob.defMod, .sdefMod = mob.sdefMod, .battleDeBuff = mob.battleDeBuff};
}

SkillPower SkillPower::Of(const SkillData& skill) {
  return {.power = skill.power,
          .runeValue = skill.rune_value,
          .addsCriDamage = skill.rune_effect_type == RuneEffectType::add_cri_damage};
}

namespace BattleFormula {

float ElementInhibit(IlyraElement attacker, IlyraElement mob) {
  const int value = static_cast<int>(attacker);
  // Only attacker values from 0 to 4 reach `ElementMultiplier`; anything else is neutral.
  if (attacker == IlyraElement::none || mob == IlyraElement::none || value < 0 || value > 4) return 1;
  return ElementMultiplier(attacker, mob);
}

// Attack 100, `defMod` 0.5, debuff 0.25, a strong element and spread 1 give 93.75. A critical hit
// with a fairy multiplier of 2 makes it 281.25, and with both buffs at 1 the result is 281.
int CalculateAtkDamage(const HeroineStrike& heroine, const MobGuard& mob, bool isCri, float spread,
                       float fairySkillCriMultiplier) {
  float v = static_cast<float>(heroine.battleAtk) * mob.defMod;
  v = (mob.battleDeBuff + 1) * v;
  v = v * ElementInhibit(heroine.element, mob.element);
  v = v * spread;
  if (isCri) v = (v * kCriticalFactor) * fairySkillCriMultiplier;
  if (heroine.battleHP <= 0) return 0;
  return Saturate<int>((v * heroine.weaponElementBuff) * heroine.partnerElementBuff);
}

int CalculateSkillDamage(const HeroineStrike& heroine, const SkillPower& skill, const MobGuard& mob, bool isCri,
                         float spread) {
  float v = static_cast<float>(heroine.battleAtk) * skill.power;
  v = v * mob.sdefMod;
  v = v * (mob.battleDeBuff + 1);
  v = v * ElementInhibit(heroine.element, mob.element);
  v = v * spread;
  if (isCri) {
    v = v * kCriticalFactor;
    // The rune's bonus is a share of the already critical damage: 100 becomes 150, and a
    // `runeValue` of 0.5 raises it to 225.
    if (skill.addsCriDamage) v = v + v * skill.runeValue;
  }
  if (heroine.battleHP <= 0) return 0;
  return Saturate<int>((v * heroine.weaponElementBuff) * heroine.partnerElementBuff);
}

int CalculateSkillDamage(const HeroineStrike& heroine, const SkillPower& skill, const MobGuard& mob) {
  if (heroine.battleHP <= 0) return 0;
  // A tick scales by `runeValue` where the direct hit uses `power`: attack 200 with 0.25 starts
  // from 50.
  float v = static_cast<float>(heroine.battleAtk) * skill.runeValue;
  v = v * mob.sdefMod;
  v = v * (mob.battleDeBuff + 1);
  v = v * ElementInhibit(heroine.element, mob.element);
  v = v * heroine.weaponElementBuff;
  v = v * heroine.partnerElementBuff;
  return Saturate<int>(v);
}

float CalculatePartnerDamage(int partnerTotalAtk, IlyraElement partnerElement, IlyraElement mobElement, float atkmod,
                             float spread) {
  // The result stays a float, so any rounding is left to the caller. The mob's guard plays no part
  // here.
  return spread * ((static_cast<float>(partnerTotalAtk) * ElementInhibit(partnerElement, mobElement)) * atkmod);
}

int CalculateFairyAtkDamage(float battleAtk, int fairyAtkMultiplier) {
  return Saturate<int>(static_cast<float>(fairyAtkMultiplier) * battleAtk);
}

}  // namespace BattleFormula

}  // namespace ilyra
