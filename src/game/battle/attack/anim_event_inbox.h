// The inbox through which the heroine's and the mobs' clips talk to the director. Events that nobody waits for stay in
// it until a clear takes them out.
#pragma once

#include <optional>

#include "engine/routine/routine.h"
#include "game/data/battle_anim_event.h"

namespace ilyra {

class BattleScene;

class AnimEventInbox : public Tracked {
 public:
  explicit AnimEventInbox(BattleScene& scene) : scene(scene) {}

  void OnCharAnimEvent(BattleAnimEvent event, std::optional<float> factor);
  void OnMobAnimEvent(BattleAnimEvent event, std::optional<float> factor);
  // Takes out what a skill left behind.
  void ClearSkillAnimEvent();
  // Takes one such event out; false when there was none.
  bool Take(BattleAnimEvent event);
  void Clear();

  // Ends once it has taken the event, after `maxWaitTime` seconds, or when the battle ends; the last two log. While the
  // battle is paused the mob is frozen with it, so that time doesn't count.
  Routine WaitAnimEvent(BattleAnimEvent animEvent, float maxWaitTime);

 private:
  BattleScene& scene;
};

}  // namespace ilyra
