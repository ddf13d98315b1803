// An enemy on the field, and the base of every boss.
//
// The battle makes the model, calls `Setup` and hides it; the component starts, and begins to listen, when it is first
// shown. Its entry clip must call `OnAnimMobShow` and its death clips `OnAnimMobDie`, or the battle waits for them
// until its time limit. An ordinary mob never attacks. A window that only shows the model disables the component.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/combat/clip_event_relay.h"
#include "game/data/battle_anim_event.h"
#include "game/data/tables/mob_stats_table.h"
#include "game/data/tables/mob_table.h"
#include "game/data/tables/skill_table.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

class BattleMobData : public ClipEventRelay {
  ILYRA_COMPONENT(BattleMobData, ClipEventRelay);

 public:
  virtual void Setup(const MobData& mobData, const MobStatsData& mobStatsData);
  // Takes one hit and returns the damage to show for it.
  virtual int CalculateDamage(int damage);
  // False freezes the mob while the battle is paused.
  virtual void SetEnable(bool enable);
  // Told of every skill that is used. None of them leaves a debuff yet.
  void AddSkillData(const SkillData& /*skill*/) {}
  bool IsDead() const { return currentHp <= 0; }

  virtual void OnAnimMobShow();
  void OnAnimMobDie();

  int mobid = 0;
  int level = 0;
  std::string mobname;
  std::string model;
  std::vector<int> dropGroupId;
  std::vector<int> dropGroupIdFirst;
  float aspd = 0;  // Seconds between a boss's attacks.
  int hp = 0;
  float defMod = 0;
  float sdefMod = 0;
  int exp = 0;
  int sp = 0;
  int sp_num = 0;
  int atk = 0;
  IlyraElement element = IlyraElement::none;
  MobHpBarType mobHpBarType = MobHpBarType::small;
  int hpbarNum = 0;
  int currentHp = 0;  // Below 0 after an overkill.

  Ref<Animator> animator;
  // The holder that the battle shows, hides and destroys.
  Ref<Object> mob_offset;
  std::vector<const SkillData*> currentDeBuffList;
  // Damage to this mob is multiplied by 1 plus this.
  float battleDeBuff = 0;

 protected:
  // As `aspd`.
  static constexpr float kNeverAttacks = -1;
  static constexpr int kHitTrigger = StateHash("isHit");
  static constexpr int kAttackTrigger = StateHash("isAtk");

  void Start() override;
  void Update() override;
  bool AreEffectsMuted() const override { return isCharacterDodge; }

  virtual void OnBattleMobHitEvent();
  virtual void OnBattleMobDieEvent(bool isBySkill);
  virtual void BattleMobBlockCheckDie(bool block);
  // Also hears, without an index, of the partner's attacks.
  virtual void OnBattleSkillStart(std::optional<int> skillIndex);
  virtual void OnCharAnimEvent(BattleAnimEvent event);
  virtual void OnPartnerAnimEvent(BattleAnimEvent event);

  bool isDieAnimPlayed = false;
  EventSubscriptions events;

 private:
  void OnCharacterDodge(bool isDodging);
  void TickDeBuffs();
  void PlayDeathWhenDue();

  // The first skill dealt the kill, which has a death clip of its own.
  bool isSkillKill = false;
  // A skill or a partner's attack is running, and whether it has reached the point from which the mob may fall.
  bool isCheckMobDie = false;
  bool isShowMobDie = false;
  bool isBlockCheckDie = false;
  bool isCharacterDodge = false;
};

}  // namespace ilyra
