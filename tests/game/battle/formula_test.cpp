/*
 * Pins the battle's arithmetic by calling free and static functions directly, with no scene,
 * tables or events. Most tests walk a table of cases, so a new rule is usually a new row, and the
 * streamed text names the row that failed. Random rolls are passed in as arguments, which keeps
 * the results repeatable. Many expectations are exact: products are cut to whole numbers, so a
 * change in factor order or rounding can move a result by one and fail here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/battle/attack/skill_attack.h"
#include "game/battle/attack/tap_attack.h"
#include "game/battle/formula/battle_formula.h"
#include "game/battle/progress/area_entry.h"
#include "game/battle/progress/mob_spawner.h"

namespace ilyra {
namespace {

using enum IlyraElement;

// Fire beats wind, wind beats ice and ice beats fire: the winning side gets 1.5 and the tested
// losing sides 0.5. Holy and dark get 1.5 in both directions. Pairs outside these rules, including
// a value that is no named element, must fall back to 1 so that damage is left unchanged.
TEST(ElementInhibit, FireWindAndIceFormACircleWhileHolyAndDarkOnlyHurtEachOther) {
  const struct {
    IlyraElement attacker, mob;
    float factor;
  } cases[] = {{fire, wind, 1.5f},
               {wind, fire, 0.5f},
               {ice, fire, 1.5f},
               {fire, ice, 0.5f},
               {wind, ice, 1.5f},
               {holy, dark, 1.5f},
               {dark, holy, 1.5f},
               {holy, holy, 1},
               {none, fire, 1},
               {fire, none, 1},
               {static_cast<IlyraElement>(7), fire, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(BattleFormula::ElementInhibit(c.attacker, c.mob), c.factor)
        << static_cast<int>(c.attacker) << " on " << static_cast<int>(c.mob);
  }
}

// The fourth row fits 100 × 0.5 × 1.5 × 1.1 = 82.5, cut to 82, so a debuff of 0.5 raises the
// damage by half. The 0.9999 row gives 99.99 and must yield 99, which rounding would turn into
// 100. A heroine with no HP deals 0 even on a crit, and a product beyond the int range stops at
// the largest int instead of wrapping.
TEST(BattleFormula, ATapMultipliesAttackDefenceDebuffElementSpreadAndBuffsInOrderAndTruncates) {
  const MobGuard windMob{.element = wind, .defMod = 1, .sdefMod = 1};
  const struct {
    HeroineStrike heroine;
    MobGuard mob;
    bool isCri;
    float spread, criMultiplier;
    int damage;
  } cases[] = {
      {{.battleAtk = 100, .element = fire}, windMob, false, 1, 1, 150},
      {{.battleAtk = 100, .element = fire}, {.element = ice}, false, 1, 1, 50},
      {{.battleAtk = 100, .element = holy}, {.element = fire}, false, 1, 1, 100},
      {{.battleAtk = 100}, {.defMod = 0.5f, .battleDeBuff = 0.5f}, false, 1.1f, 1, 82},
      {{.battleAtk = 100}, {}, true, 1, 2, 300},
      {{.battleAtk = 100, .weaponElementBuff = 0.9999f}, {}, false, 1, 1, 99},
      {{.battleAtk = 100, .battleHP = 0}, {}, true, 1, 1, 0},
      {{.battleAtk = std::numeric_limits<int>::max()}, {.defMod = 4}, true, 1.1f, 1, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BattleFormula::CalculateAtkDamage(c.heroine, c.mob, c.isCri, c.spread, c.criMultiplier), c.damage)
        << c.heroine.battleAtk << " against " << c.mob.defMod;
  }
}

// A direct hit is 400 × 2 × 0.5 = 400, a crit makes it 600, and a rune that adds crit damage
// multiplies that by 1 + 0.5 to reach 900. The call without crit arguments is the tick: it uses
// the rune value in place of the power, 400 × 0.5 × 0.5 = 100.
TEST(BattleFormula, ASkillCritWithTheCriticalRuneDealsTwoAndAQuarterTimesAndTicksNeitherSpreadNorCrit) {
  const HeroineStrike heroine{.battleAtk = 400};
  const MobGuard mob{.sdefMod = 0.5f};
  const SkillPower plain{.power = 2, .runeValue = 0.5f};
  const SkillPower rune{.power = 2, .runeValue = 0.5f, .addsCriDamage = true};
  EXPECT_EQ(BattleFormula::CalculateSkillDamage(heroine, plain, mob, false, 1), 400);
  EXPECT_EQ(BattleFormula::CalculateSkillDamage(heroine, plain, mob, true, 1), 600);
  EXPECT_EQ(BattleFormula::CalculateSkillDamage(heroine, rune, mob, true, 1), 900);
  EXPECT_EQ(BattleFormula::CalculateSkillDamage(heroine, rune, mob), 100);
  EXPECT_EQ(BattleFormula::CalculateSkillDamage({.battleAtk = 400, .battleHP = 0}, rune, mob), 0);
}

// Partners keep the element factor, 200 × 1.5 × 0.5 = 150, and the last argument scales the
// result: 200 × 0.5 × 0.9 = 90. A fairy hit is a plain product, 12.5 × 100.
TEST(BattleFormula, PartnerAndFairyHitsScaleTheirOwnAttack) {
  EXPECT_EQ(BattleFormula::CalculatePartnerDamage(200, fire, wind, 0.5f, 1), 150);
  EXPECT_EQ(BattleFormula::CalculatePartnerDamage(200, none, wind, 0.5f, 0.9f), 90);
  EXPECT_EQ(BattleFormula::CalculateFairyAtkDamage(12.5f, 100), 1250);
}

// The comparison is strict: a roll of 30 misses a chance of 30, so a chance of 0 fails even on a
// roll of 0.
TEST(BattleFormula, ACritIsARollUnderTheChance) {
  EXPECT_TRUE(BattleFormula::IsCri(99, 100));
  EXPECT_FALSE(BattleFormula::IsCri(0, 0));
  EXPECT_TRUE(BattleFormula::IsCri(29, 30));
  EXPECT_FALSE(BattleFormula::IsCri(30, 30));
}

// The meaning of a roll depends on the current step. From step 2, a roll of 2 would repeat the
// step and gives 3 instead, while a roll of 3 gives 1. A step outside 1 to 3, such as 5, is
// returned as it came.
TEST(TapCombo, TheNextStepIsNeverTheSameAndEitherOtherCanCome) {
  const struct {
    int current, roll, next;
  } cases[] = {{1, 2, 2}, {1, 3, 3}, {2, 2, 3}, {2, 3, 1}, {3, 1, 1}, {3, 2, 2}, {5, 2, 5}};
  for (const auto& c : cases) EXPECT_EQ(NextTapCombo(c.current, c.roll), c.next) << c.current << "/" << c.roll;
}

// The total is the number of blows times the factor of one blow, so adding or removing a delay
// without adjusting the factor changes the skill's strength.
TEST(SkillSchedule, TheRainsOfBlowsAddUpToAboutOneSkillHitAndTheChainToTwo) {
  using namespace skill_schedule;
  const struct {
    std::vector<float> delays;
    float factor, total, lastAt;
    bool together;
  } cases[] = {{Skill1Delays(), kSkill1Factor, 0.999f, 1.11f, true},
               {Skill3Delays(), kSkill3Factor, 0.989f, 4.819f, false},
               {Chain0Delays(), kChain0Factor, 1.9999f, 0.596f, false}};
  for (const auto& c : cases) {
    EXPECT_NEAR(static_cast<float>(c.delays.size()) * c.factor, c.total, 1e-4f) << c.delays.size();
    float last = 0;
    // Delays that run together all count from the start, so the last blow falls at the largest
    // one. The other schedules hold gaps between blows, so their end is the sum.
    for (const float delay : c.delays) last = c.together ? std::max(last, delay) : last + delay;
    EXPECT_NEAR(last, c.lastAt, 1e-3f);
  }
  EXPECT_EQ(std::ranges::count_if(Skill1Delays(), [](float delay) { return std::abs(delay - 0.48f) < 1e-4f; }), 0);
}

// The position is the distance from the map's first area plus one: 13 - 11 + 1 = 3. Zero waves
// must give 0 rather than a division by zero.
TEST(AreaPlace, TheFirstAreaOfAMapIsPositionOneAndAnAreaWithoutWavesShowsNoProgress) {
  EXPECT_EQ(AreaPosIndex(11, 11), 1);
  EXPECT_EQ(AreaPosIndex(13, 11), 3);
  EXPECT_EQ(QuestProgress(2, 4), 0.5f);
  EXPECT_EQ(QuestProgress(1, 0), 0);
}

}  // namespace
}  // namespace ilyra
