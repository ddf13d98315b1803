/*
 * Decides when each step listed here is over and what comes after it. The manager looks a rule up
 * by step and hands it to its StepGoal, then looks it up again when the step ends to choose the
 * way on. The table is constant, so both lookups give the same answer.
 */
#include "game/story/tutorial/step_rules.h"

namespace ilyra {
namespace {

using enum TUTORIAL_STEP;
using enum StepRule::Goal;
using enum StepRule::Then;

constexpr float kReadingTime = 5;

// The values of a rule stand in the order goal, then, seconds. {ClickOrSkill, NextFree, 10} is
// over after a click, a skill or ten seconds, while a rule with two values leaves seconds at 0.
// The manager finds a next step by adding 1 to the number, so a tutorial's last step needs End or
// Finish, or it would run on into the number after it.
constexpr struct {
  TUTORIAL_STEP step;
  StepRule rule;
} kRules[] = {
    {STEP_ATTACK_1, {Taps, Swap}},
    {STEP_ATTACK_2, {Taps, End}},

    {STEP_PROGRESS, {Time, End, 3}},

    {STEP_CHARACTER_LV_UP_1, {Click, NextGuided}},
    {STEP_CHARACTER_LV_UP_2, {ClickOrLevelUp, End}},

    {STEP_SKILL_BTN_1, {ClickOrSkill, NextFree, 10}},
    {STEP_SKILL_BTN_2, {Time, End, kReadingTime}},

    {STEP_BOSS_BATTLE_1, {Time, NextFree, kReadingTime}},
    {STEP_BOSS_BATTLE_2, {Time, End, kReadingTime}},

    {STEP_SKILL_BREAK_1, {SkillBeforeItDies, NextFree}},
    {STEP_SKILL_BREAK_2, {Time, End, kReadingTime}},

    {STEP_HOME_TOP_QUEST_1, {Click, NextGuided}},
    {STEP_HOME_TOP_QUEST_2, {Click, NextGuided}},
    {STEP_HOME_TOP_QUEST_3, {Click, NextGuided}},
    {STEP_HOME_TOP_QUEST_4, {Click, NextGuided}},
    {STEP_HOME_TOP_QUEST_5, {Click, NextGuided}},
    {STEP_HOME_TOP_QUEST_6, {Click, NextOnNewScreen}},
    {STEP_HOME_TOP_QUEST_7, {Click, Finish}},

    {STEP_GOD_REALM_1, {Click, NextOnNewScreen}},
    {STEP_GOD_REALM_2, {Click, NextOnNewScreen}},
    {STEP_GOD_REALM_3, {Click, NextOnNewScreen}},
    {STEP_GOD_REALM_4, {Click, Finish}},

    {STEP_WEAPON_LV_UP_1, {Click, NextOnNewScreen}},
    {STEP_WEAPON_LV_UP_2, {Click, NextOnNewScreen}},
    {STEP_WEAPON_LV_UP_3, {Click, NextOnNewScreen}},
    {STEP_WEAPON_LV_UP_4, {Click, NextGuided}},
    {STEP_WEAPON_LV_UP_5, {Time, NextFree, kReadingTime}},
    {STEP_WEAPON_LV_UP_6, {Time, Finish, kReadingTime}},

    {STEP_RETURN_BATTLE, {Click, Finish}},

    {STEP_SUMMON_PARTNER_1, {Click, NextOnNewScreen}},
    {STEP_SUMMON_PARTNER_2, {Click, NextOnNewScreen}},
    {STEP_SUMMON_PARTNER_3, {Click, NextOnNewScreen}},
    {STEP_SUMMON_PARTNER_4, {Click, NextGuided}},
    {STEP_SUMMON_PARTNER_5, {Click, NextFree}},
    {STEP_SUMMON_PARTNER_6, {Click, Finish}},

    {STEP_SKILL_RUNE_1, {Click, NextGuided}},
    {STEP_SKILL_RUNE_2, {Click, NextFree}},
    {STEP_SKILL_RUNE_3, {Time, Finish, kReadingTime}},

    {STEP_FREE_CHEST_1, {Click, NextOnNewScreen}},
    {STEP_FREE_CHEST_2, {Click, NextOnNewScreen}},
    {STEP_FREE_CHEST_3, {Click, Finish}},

    {STEP_REALM, {Click, Finish}},
    {STEP_PLATINUM_TRIAL, {Click, Finish, kReadingTime}},
    {STEP_PLATINUM_TRIAL_RANK, {Click, Finish, kReadingTime}},
};

}  // namespace

// A step without an entry gets the default rule, which has no goal and no time limit and goes on
// to nothing. STEP_RATING is such a step.
StepRule RuleOf(TUTORIAL_STEP step) {
  for (const auto& entry : kRules) {
    if (entry.step == step) return entry.rule;
  }
  return {};
}

}  // namespace ilyra
