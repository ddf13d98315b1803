/*
 * Passes the events of her skill clips on to the battle and keeps no state of its own. Hits, death
 * checks and ends share one event ID and differ in their `BattleAnimEvent`.
 */
#include "game/combat/heroine/ilyra_anim_event_receiver.h"

#include "engine/core/log.h"
#include "engine/scene/declare.h"
#include "game/data/battle_anim_event.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

ILYRA_DECLARE(IlyraAnimEventReceiver) {
  HANDLER(OnAnimSkillMultiple);
  HANDLER(OnAnimSkillCheckMobDie);
  HANDLER(OnAnimSkillEnd);
  HANDLER(OnAnimPlayImageFadeInOutEffect);
  HANDLER(OnAnimSkillCutin);
}

void IlyraAnimEventReceiver::OnAnimSkillMultiple(float factor) {
  // The factor set in the clip travels with the event unchanged.
  SendEvent(EventID::BattleCharAnimEvent, BattleAnimEvent::SkillMultiple, factor);
}

void IlyraAnimEventReceiver::OnAnimSkillCheckMobDie() {
  SendEvent(EventID::BattleCharAnimEvent, BattleAnimEvent::SkillCheckMobDie);
}

void IlyraAnimEventReceiver::OnAnimSkillEnd() { SendEvent(EventID::BattleCharAnimEvent, BattleAnimEvent::SkillEnd); }

// Goes out under its own ID, so listeners to `BattleCharAnimEvent` don't get it.
void IlyraAnimEventReceiver::OnAnimPlayImageFadeInOutEffect() { SendEvent(EventID::BattleFadeInOutEffect); }

void IlyraAnimEventReceiver::OnAnimSkillCutin() {
  Log::Error("OnAnimSkillCutin: the cut-in is opened by the battle, not by a clip");
}

}  // namespace ilyra
