// The base of the enemies that strike back.
//
// Each has one attack routine, `StartAtk`, which begins anew after a pause and after a continue. `isPauseAttack` holds
// attacks back during the entry clip and the heroine's skills; whether an attack that falls due meanwhile is put off,
// dropped or made anyway is up to each boss.
#pragma once

#include "engine/core/geometry.h"
#include "engine/routine/routine.h"
#include "game/combat/bosses/boss_screens.h"
#include "game/combat/mobs/battle_mob_data.h"

namespace ilyra {

class BattleBossBase : public BattleMobData {
  ILYRA_COMPONENT(BattleBossBase, BattleMobData);

 public:
  void SetEnable(bool enable) override;
  void OnAnimMobShow() override;
  // The frame at which an attack clip lands.
  void OnAnimMobAtkMultiple(float factor);

  // Where the model stands in the realm windows.
  Vec3 realmUiOffset{0, 0, 0};

 protected:
  static constexpr int kFirstSkill = 0, kSecondSkill = 1, kUltimateSkill = 3;

  void Start() override;
  void OnBattleSkillStart(std::optional<int> skillIndex) override;
  virtual void OnBattleCharacterDie() { isAttack = false; }
  virtual void OnBattleCharacterContinue();
  virtual void OnBattleSkillEnd() { isPauseAttack = false; }
  virtual void OnPartnerAttackStart() { isPauseAttack = true; }
  virtual void OnPartnerAttackEnd() { isPauseAttack = false; }

  virtual Routine StartAtk();
  // Also undoes whatever the routine was in the middle of.
  virtual void StopAtk() { attackRoutine.Kill(); }
  // Asked before each attack. Once either side has fallen it is true, and closes the banners.
  bool IsStopAttack() const;

  // Waits until attacks are not held, and then `aspd` seconds. False if the heroine falls before that time begins.
  Task<bool> WaitForAttack();
  // The usual `StartAtk`: an attack every `aspd` seconds, put off for as long as `IsAttackHeld`.
  Routine AttackOnTimer();
  virtual bool IsAttackHeld() const { return isPauseAttack; }
  // How many attack clips it picks from, up to three.
  virtual int AttackCount() const { return 1; }

  // False from the heroine's defeat until she continues.
  bool isAttack = true;
  bool isPauseAttack = true;

 private:
  void RestartAtk();

  RoutineHandle attackRoutine;
};

}  // namespace ilyra
