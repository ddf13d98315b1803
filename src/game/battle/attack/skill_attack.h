// The four skills. Buttons 0, 1 and 3 are attacks that pay TP and rain their hits down on a fixed schedule in step
// with the heroine's clip; button 2 is the fairy's potion, which may come at any time and blocks nothing. Runes change
// what a skill does: a chain from one attack skill into the other, a blade that cuts on for 15 s, shorter cooldowns,
// more TP. A timed hit whose mob is gone deals nothing.
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "game/data/battle_anim_event.h"

namespace ilyra {

class BattleScene;
struct SkillData;

namespace skill_schedule {

// The delays of a skill's timed hits and the factor of each. Button 1's hits all start together; the others follow
// one another, so their delays add up.
inline constexpr float kSkill0Delay = 0.45f;
inline constexpr float kSkill1Factor = 0.037f;
std::vector<float> Skill1Delays();
inline constexpr float kSkill3Factor = 0.043f;
std::vector<float> Skill3Delays();
inline constexpr float kChain0Factor = 0.2857f;
std::vector<float> Chain0Delays();

}  // namespace skill_schedule

class SkillAttack : public Tracked {
 public:
  static constexpr float kChainLongest = 15;
  static constexpr float kBladeDelay = 1.2f;
  static constexpr float kBladeSeconds = 15;
  static constexpr float kBladeTick = 0.125f;
  static constexpr float kDodgeBlowDelay = 0.05f;

  explicit SkillAttack(BattleScene& scene) : scene(scene) {}

  void OnBattleClickSkillBtn(int index);
  void OnBattleSkillStart(int skillBtnIndex);
  bool CanUseSkill(int skillIndex) const;
  void OnUpdateSkillRune(const SkillData* row);
  void SetupSkillButtonData();

  Routine StartWaitTapAttackEnd(int btnIndex);
  Routine State_SkillAttackMob(int skillBtnIndex);
  Routine State_SkillAttackMobChain(int skillBtnIndex);
  Routine State_SkillEffectAttackMob(const SkillData* skillData);
  Routine WaitAnimDelayHit(float waitTime, float comboSkillFactor);
  Routine WaitAnimDelayEvent(float waitTime, BattleAnimEvent animEvent);
  Routine StartRevertMp(int revertMp);
  // The row in that skill slot of the heroine, or null.
  const SkillData* SlotRow(int slot) const;

 private:
  // Counts the delay down; false when the skill was broken meanwhile or has already ended.
  Task<bool> CountDown(float waitTime);
  Routine FairySkill();
  // The dodge's extra blow is due after the skill's end, so it keeps its own row and lands all the same.
  Routine DodgeBlow(const SkillData* skill);
  // The end of an attack skill or chain: the kill, or the wait for the clip's end.
  Routine EndSkill(int skillBtnIndex);

  BattleScene& scene;
  // The sword stays lit until the last blade has finished.
  int bladesCutting = 0;
};

}  // namespace ilyra
