// The damage of every kind of hit, as plain arithmetic in 32-bit floats, step by step in a fixed order so that the
// same inputs give the same number on every machine. A conversion to an integer truncates toward zero and saturates
// at the ends of the range rather than wrapping.
#pragma once

#include "game/data/ilyra_element.h"

namespace ilyra {

class BattleMobData;
class CharacterControllerBase;
struct SkillData;

// What the heroine brings to a hit.
struct HeroineStrike {
  int battleAtk = 0;
  int battleHP = 1;
  IlyraElement element = IlyraElement::none;
  float weaponElementBuff = 1;
  float partnerElementBuff = 1;

  static HeroineStrike Of(const CharacterControllerBase& heroine);
};

// What the mob sets against it.
struct MobGuard {
  IlyraElement element = IlyraElement::none;
  float defMod = 1;   // Against taps.
  float sdefMod = 1;  // Against skills.
  float battleDeBuff = 0;

  static MobGuard Of(const BattleMobData& mob);
};

// What a skill row adds.
struct SkillPower {
  float power = 0;
  float runeValue = 0;
  bool addsCriDamage = false;

  static SkillPower Of(const SkillData& skill);
};

namespace BattleFormula {

inline constexpr float kCriticalFactor = 1.5f;

// 1.5 for a strong match, 0.5 for a weak one, 1 otherwise and for anything outside the five elements.
float ElementInhibit(IlyraElement attacker, IlyraElement mob);

// `spread` is the random factor, drawn by the caller from the tuning range.
int CalculateAtkDamage(const HeroineStrike& heroine, const MobGuard& mob, bool isCri, float spread,
                       float fairySkillCriMultiplier);
int CalculateSkillDamage(const HeroineStrike& heroine, const SkillPower& skill, const MobGuard& mob, bool isCri,
                         float spread);
// One tick of a skill's damage over time: no spread and no critical hit.
int CalculateSkillDamage(const HeroineStrike& heroine, const SkillPower& skill, const MobGuard& mob);
float CalculatePartnerDamage(int partnerTotalAtk, IlyraElement partnerElement, IlyraElement mobElement, float atkmod,
                             float spread);
int CalculateFairyAtkDamage(float battleAtk, int fairyAtkMultiplier);

inline bool IsPlayerAlive(const HeroineStrike& heroine) { return heroine.battleHP > 0; }

// True when a roll in [0, 100) falls under the chance in percent.
constexpr bool IsCri(int roll, int battleCri) { return roll < battleCri; }

}  // namespace BattleFormula

}  // namespace ilyra
