// One wrapper for each kind of hit: it rolls the critical hit, pays TP for taps, lets the mob take the damage, shows
// the number with its element mark and refreshes the mob's gauge. With no mob on the field a hit deals nothing and
// shows nothing.
#pragma once

#include "engine/core/ref.h"

namespace ilyra {

class BattleScene;
struct SkillData;

class BattleHits : public Tracked {
 public:
  explicit BattleHits(BattleScene& scene) : scene(scene) {}

  bool IsCri() const;
  // One tap hit; the caller refreshes the TP gauge.
  int CalculateAtkDamage();
  // With the current skill, or with `skill` for a blow that comes after its skill has ended.
  void CalculateMultipleSkillDamage(float factor, bool forceCri, const SkillData* skill = nullptr);
  void CalculateSkillDamage();
  int CalculatePartnerAtkDamage(float factor);
  int CalculateFairyAtkDamage(float factor);
  // Pays the current skill's TP cost.
  void CalculateTp();
  // The same damage once more, shown as a plain hit: the tap's second blow.
  void RepeatHit(int damage);

  void ShowBattleDamageEffect(int damage, bool isCri, bool isPartner);
  void UpdateMobHpBar(bool enableUI);
  void UpdateCharacterTpUI();
  void UpdateCharacterHpBar(bool forceDisable);
  // No experience is shown or granted in battle.
  void UpdateCharacterExpUI() {}
  // Lets the skill table unlock what the heroine's level now allows.
  void UpdateCharacterData();

 private:
  float DrawSpread() const;

  BattleScene& scene;
};

}  // namespace ilyra
