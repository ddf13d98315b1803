/*
 * Queues the events of both sides' clips in one list in the battle's state, from which routines
 * take them one at a time. The factor of a multiple hit isn't queued: it lies beside the list, and
 * a newer one overwrites it.
 */
#include "game/battle/attack/anim_event_inbox.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/battle_scene.h"

namespace ilyra {

void AnimEventInbox::OnCharAnimEvent(BattleAnimEvent event, std::optional<float> factor) {
  scene.state.receivedAnimAtkEvent.push_back(event);
  // An event without a factor leaves the last one standing.
  if (event == BattleAnimEvent::SkillMultiple && factor) scene.state.currentComboSkillFactor = *factor;
}

void AnimEventInbox::OnMobAnimEvent(BattleAnimEvent event, std::optional<float> factor) {
  scene.state.receivedAnimAtkEvent.push_back(event);
  if (event == BattleAnimEvent::PartnerAtkMultiple && factor) scene.state.currentPartnerComboSkillFactor = *factor;
}

void AnimEventInbox::ClearSkillAnimEvent() {
  std::erase_if(scene.state.receivedAnimAtkEvent, [](BattleAnimEvent event) {
    return event == BattleAnimEvent::SkillMultiple || event == BattleAnimEvent::SkillCheckMobDie ||
           event == BattleAnimEvent::SkillEnd;
  });
}

bool AnimEventInbox::Take(BattleAnimEvent event) {
  auto& inbox = scene.state.receivedAnimAtkEvent;
  const auto found = std::ranges::find(inbox, event);
  if (found == inbox.end()) return false;
  // Only the oldest match goes, so two equal events answer two calls.
  inbox.erase(found);
  return true;
}

void AnimEventInbox::Clear() { scene.state.receivedAnimAtkEvent.clear(); }

Routine AnimEventInbox::WaitAnimEvent(BattleAnimEvent animEvent, float maxWaitTime) {
  while (true) {
    // Looked for before the other checks, so an event that is already waiting ends this within the
    // same frame.
    if (Take(animEvent)) co_return;
    if (!scene.state.isBattleScene) {
      Log::Info("WaitAnimEvent: BattleScene is destroy");
      co_return;
    }
    if (!scene.state.isPause) maxWaitTime -= Time::deltaTime();
    if (maxWaitTime <= 0) {
      Log::Error("WaitAnimEvent: maxWaitTime, animEvent={}", EnumName(animEvent));
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace ilyra
