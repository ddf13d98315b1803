/*
 * Runs a mob from its table rows to its death clip. Setup fills in the stats, and CalculateDamage
 * only lowers the HP; the death itself is noticed in Update, which plays the clip once no flag
 * holds it back. Those flags are set by the event handlers as skills and partner attacks start,
 * reach their cue and end.
 */
#include "game/combat/mobs/battle_mob_data.h"

#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {
namespace {

constexpr int kDie = StateHash("die");
constexpr int kDieBySkill = StateHash("anim_mob_die2");

}  // namespace

ILYRA_DECLARE(BattleMobData) {
  HANDLER(OnAnimMobShow);
  HANDLER(OnAnimMobDie);
}

void BattleMobData::Setup(const MobData& mobData, const MobStatsData& mobStatsData) {
  mobid = mobData.mobid;
  mobname = mobData.mobname;
  model = mobData.model;
  dropGroupId = mobData.dropGroupId;
  dropGroupIdFirst = mobData.dropGroupIdFirst;
  aspd = mobData.aspd;
  defMod = mobData.defMod;
  sdefMod = mobData.sdefMod;
  element = mobData.element;
  mobHpBarType = mobData.hpbar;
  hpbarNum = mobData.hpbarNum;
  level = mobStatsData.level;
  exp = mobStatsData.exp;
  currentHp = hp = Saturate<int>(static_cast<float>(mobStatsData.hp) * mobData.hpMod);
  atk = Saturate<int>(static_cast<float>(mobStatsData.atk) * mobData.atkMod);
  // Half is added so that 10 times 1.25, which is 12.5, comes out as 13.
  sp = Saturate<int>(static_cast<float>(mobStatsData.sp) * mobData.spMod + 0.5f);
  sp_num = Saturate<int>(int64_t{mobStatsData.sp_num} * mobData.spNumMod);
}

int BattleMobData::CalculateDamage(int damage) {
  // Worked out in 64 bits, because one overkill on top of another could pass the lowest int.
  currentHp = Saturate<int>(int64_t{currentHp} - damage);
  return damage;
}

void BattleMobData::SetEnable(bool enable) {
  SetEnabled(enable);
  if (animator) animator->SetEnabled(enable);
}

void BattleMobData::Start() {
  if (!animator) animator = &object().GetOrAddComponent<Animator>();
  events.Add(EventID::BattleMobHit, this, &Self::OnBattleMobHitEvent);
  events.Add(EventID::BattleMobDie, this, &Self::OnBattleMobDieEvent);
  events.Add(EventID::BattleMobBlockCheckDie, this, &Self::BattleMobBlockCheckDie);
  events.Add(EventID::BattleSkillStart, this, &Self::OnBattleSkillStart);
  // A partner's attack holds a death back just as a skill does, so both share a handler.
  events.Add(EventID::BattlePartnerAttackStart, this, &Self::OnBattleSkillStart);
  events.Add(EventID::BattleCharAnimEvent, this, &Self::OnCharAnimEvent);
  events.Add(EventID::BattleMobAnimEvent, this, &Self::OnPartnerAnimEvent);
  events.Add(EventID::CharacterDodgeAtk, this, &Self::OnCharacterDodge);
}

void BattleMobData::Update() {
  TickDeBuffs();
  PlayDeathWhenDue();
}

void BattleMobData::TickDeBuffs() {
  // The time runs down in the SkillData itself, which the list only points to, so the data must
  // outlive its entry and other users of it see the change.
  for (const SkillData* debuff : currentDeBuffList) debuff->battleEffectTime -= Time::deltaTime();
  std::erase_if(currentDeBuffList, [](const SkillData* debuff) { return debuff->battleEffectTime <= 0; });
  // Summed afresh each time, so an expired debuff needs no undoing. Values of 0.1 and 0.2 make
  // 0.3, which multiplies damage by 1.3.
  battleDeBuff = 0;
  for (const SkillData* debuff : currentDeBuffList) battleDeBuff += debuff->rune_value;
}

void BattleMobData::PlayDeathWhenDue() {
  if (isDieAnimPlayed || isBlockCheckDie || !IsDead()) return;
  // An ordinary kill during a skill waits for the skill's cue, while a kill by skill doesn't.
  // isBlockCheckDie above holds back both.
  if (!isSkillKill && isCheckMobDie && !isShowMobDie) return;
  isShowMobDie = false;
  // Keeps later frames from restarting the clip, and later hits from setting off a flinch.
  isDieAnimPlayed = true;
  animator->Restart(isSkillKill ? kDieBySkill : kDie);
}

void BattleMobData::OnBattleMobHitEvent() {
  if (!isDieAnimPlayed) animator->SetTrigger(kHitTrigger);
}

void BattleMobData::OnBattleMobDieEvent(bool isBySkill) { isSkillKill = isBySkill; }

void BattleMobData::BattleMobBlockCheckDie(bool block) { isBlockCheckDie = block; }

void BattleMobData::OnBattleSkillStart(std::optional<int>) { isCheckMobDie = true; }

void BattleMobData::OnCharAnimEvent(BattleAnimEvent event) {
  if (event == BattleAnimEvent::SkillCheckMobDie) isShowMobDie = true;
  // Clearing isCheckMobDie also releases a death whose cue never came.
  if (event == BattleAnimEvent::SkillEnd) isCheckMobDie = isShowMobDie = false;
}

void BattleMobData::OnPartnerAnimEvent(BattleAnimEvent event) {
  // The mob's own MobShow and MobDie arrive here too and are passed over.
  if (event == BattleAnimEvent::PartnerAtkEnd) isCheckMobDie = isShowMobDie = false;
}

void BattleMobData::OnCharacterDodge(bool isDodging) { isCharacterDodge = isDodging; }

void BattleMobData::OnAnimMobShow() { SendEvent(EventID::BattleMobAnimEvent, BattleAnimEvent::MobShow); }

void BattleMobData::OnAnimMobDie() { SendEvent(EventID::BattleMobAnimEvent, BattleAnimEvent::MobDie); }

}  // namespace ilyra
