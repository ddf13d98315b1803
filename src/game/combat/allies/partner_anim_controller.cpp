/*
 * Passes the attack clip's events on to the battle and removes the partner, timing the removal by
 * its exit clip.
 */
#include "game/combat/allies/partner_anim_controller.h"

#include "engine/scene/declare.h"
#include "game/data/battle_anim_event.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

ILYRA_DECLARE(PartnerAnimController) {
  FIELD(animator);
  FIELD(partnerUiOffset);
  FIELD(shopChestUiOffset);
  HANDLER(OnAnimAtk);
  HANDLER(OnAnimAtkMultiple);
  HANDLER(OnAnimAtkEnd);
}

float PartnerAnimController::Moveout(bool noWait) {
  if (!noWait) animator->Play(HASH_PARTNER_MOVEOUT);
  // Read after Play, so that the length is the exit clip's; with noWait it is 0 and no clip is
  // started.
  const float seconds = noWait ? 0 : animator->CurrentLength();
  object().Destroy(seconds);
  return seconds;
}

void PartnerAnimController::OnAnimAtkMultiple(float factor) {
  SendEvent(EventID::BattleMobAnimEvent, BattleAnimEvent::PartnerAtkMultiple, factor);
}

void PartnerAnimController::OnAnimAtkEnd() { SendEvent(EventID::BattleMobAnimEvent, BattleAnimEvent::PartnerAtkEnd); }

}  // namespace ilyra
