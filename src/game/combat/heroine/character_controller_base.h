// The heroine in battle: her numbers, her clips and her buffs. The battle decides what happens to her and when.
//
// Her stats are worked out from the player's record once the tables are there, and again whenever a screen reports a
// new level, weapon or partner. A new maximum HP takes effect with the next heal.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/combat/heroine/heroine_clips.h"
#include "game/combat/heroine/heroine_stats.h"
#include "game/data/tables/character_table.h"
#include "game/data/tables/skill_table.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

class CharacterControllerBase : public Component {
  ILYRA_COMPONENT(CharacterControllerBase, Component);

 public:
  static constexpr int DEFAULT_MAX_TP = 20;
  // For `RevertHP`.
  static constexpr int kFullHeal = -1;

  // Leaves HP and TP alone. Does nothing until the tables are loaded; a missing row is logged and skipped.
  void UpdateCharacterData();
  float PartnerSP() const { return partnerBuff.currentPartnerSP; }
  float PartnerCardDrop() const { return partnerBuff.currentPartnerCardDrop; }
  float PartnerFairySP() const { return partnerBuff.currentPartnerFairySP; }

  int MaxTp() const { return _maxTp; }
  void SetMaxTp(int maxTp);
  int battleTP() const { return _battleTP; }
  void SetBattleTP(int tp) { _battleTP = std::min(tp, _maxTp); }
  void RevertHP(int value);
  // Takes a boss's hit through her dodge and her defenses, and returns the HP it cost.
  int CalculateDamage(int damage);

  // Applies the rune of a skill that she is starting.
  void AddSkillData(const SkillData& data);
  // The fairy's buffs, which last 10 s each.
  void FairyRevertTp(int tpCount) { fairyTpRegeneration = StartRoutine(RegenerateFairyTp(tpCount)); }
  void FairyDef(float defPercent) { StartRoutine(HoldFairyDef(defPercent)); }
  void FairyCri(int cri) { StartRoutine(HoldFairyCri(cri)); }

  // Each starts its clip from the beginning, even if it is playing.
  void PlayIdle() { animator->Restart(heroine_clips::HASH_IDLE); }
  void PlayRun() { animator->Restart(heroine_clips::HASH_RUN); }
  void PlayDie() { animator->Restart(heroine_clips::HASH_DIE); }
  void PlayTapAtk_1() { animator->Restart(heroine_clips::TapAtk(element, 1)); }
  void PlayTapAtk_2() { animator->Restart(heroine_clips::TapAtk(element, 2)); }
  void PlayTapAtk_3() { animator->Restart(heroine_clips::TapAtk(element, 3)); }
  void PlaySkill_01();
  void PlaySkill_02() { animator->Restart(heroine_clips::HASH_SKILL02); }
  // The third skill is the fairy's, so this only logs an error.
  void PlaySkill_03();
  void PlaySkill_04() { animator->Restart(heroine_clips::HASH_SKILL04); }
  void PlaySkill_01_Chain() { animator->Restart(heroine_clips::HASH_SKILL01_CHAIN); }
  void PlaySkill_02_Chain() { animator->Restart(heroine_clips::HASH_SKILL02_CHAIN); }
  // These two never cut the chain whose hits come from its clip; a flinch cuts nothing at all.
  void PlaySkill_01_Shadow();
  void PlayHurt();

  void SetEnableAnimator(bool enable) { animator->SetEnabled(enable); }
  void SetSpeed(float speed) { animator->speed = speed; }
  bool IsAnimatorIdleState() const { return animator->IsPlaying(heroine_clips::HASH_IDLE); }
  void EnableSwordLight2(bool enable);

  // The row of her level; null until she is ready.
  const CharacterData* characterData = nullptr;
  IlyraElement element = IlyraElement::none;
  int battleAtk = 0;
  int battleCri = 0;  // In percent.
  int battleHP = 0;   // May fall below 0.
  int battleHPMax = 0;
  // Factors on her hits, and the chance that a tap hits twice.
  float battleWeaponElementBuff = 0;
  float battlePartnerElementBuff = 0;
  float battleWeaponElementDoubleAtkBuff = 0;
  // The next hit on her is dodged.
  bool isDodgeAddDamage = false;

 private:
  void OnEnable() override;
  void Start() override { StartRoutine(LoadTables()); }
  void OnDisable() override;
  Routine LoadTables();

  void OnCharacterLevelup() { UpdateCharacterData(); }
  void OnUpdateCharacterData() { UpdateCharacterData(); }
  void OnUpdatePartnerSkillBuff();
  void UpdateWeaponTotalAtk(std::span<const EquippedWeapon> weapons) {
    currentWeaponTotalAtk = WeaponTotalAtk(weapons);
  }
  void UpdateWeaponElementBuff(std::span<const EquippedWeapon> weapons);
  void UpdateWeaponSkillBuff(std::span<const EquippedWeapon> weapons) { weaponBuff = WeaponSkillBuff::Of(weapons); }
  void UpdatePartnerSkillBuff();
  void UpdateSkillValue(PartnerSkillType type, float value);
  void UpdatePartnerSkillCD() const;
  void UpdateAtk();
  void UpdateCri() { battleCri = CriticalChance(weaponBuff, partnerBuff, fairyCri); }

  void GainTp(int amount);
  Routine RegenerateHp();
  Routine RegenerateTp();
  Routine RegenerateFairyTp(int tpCount);
  Routine HoldFairyDef(float defPercent);
  Routine HoldFairyCri(int cri);
  Routine HoldDodgeWindow(float seconds);
  Routine RemoveDefenseBuffs();

  Ref<Animator> animator;
  Ref<Object> swordLight2;
  bool hasTables = false;
  int currentWeaponTotalAtk = 0;
  WeaponSkillBuff weaponBuff;
  PartnerSkillBuff partnerBuff;
  int _maxTp = DEFAULT_MAX_TP;
  int _battleTP = 0;
  // Skills with a defense rune. Only the first counts.
  std::vector<const SkillData*> characterBuffList;
  // Her next first skill is the heavier one.
  bool skill0Effect = false;
  float fairyDefPercent = 1;
  int fairyCri = 0;
  RoutineHandle hpRegeneration, tpRegeneration, fairyTpRegeneration, defenseRemoval;
  EventSubscriptions events;
};

class IlyraController final : public CharacterControllerBase {
  ILYRA_COMPONENT(IlyraController, CharacterControllerBase);
};

}  // namespace ilyra
