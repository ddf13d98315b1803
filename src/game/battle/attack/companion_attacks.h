// The two who fight beside the heroine. The fairy comes and goes on her own timers; a tap on her makes her attack,
// and her blows scale with the heroine's attack and may scatter SP. The partner, the player's chosen card, stands
// behind the heroine and strikes every few seconds with the total attack of all partners owned.
#pragma once

#include "engine/routine/routine.h"

namespace ilyra {

class BattleScene;

class CompanionAttacks : public Tracked {
 public:
  explicit CompanionAttacks(BattleScene& scene) : scene(scene) {}

  void OnClickFairy();
  void OnBattleFairyAttack(float factor, bool dropSp);
  void OnBattleFairyRecoverHp();
  void OnUpdatePartnerTotalAtk();
  void OnSetCurrentPartner();
  Routine State_PartnerBuffAttackMob();
  // A partner's model is on its way.
  bool IsPlacingPartner() const { return isPlacingPartner; }

 private:
  Routine PlacePartner(int cardId);
  Routine PartnerAttack();

  BattleScene& scene;
  bool isPlacingPartner = false;
};

}  // namespace ilyra
