/*
 * Scales amounts by a share, sorts HP into numbered bands and sends the heroine a randomised blow
 * as an event.
 */
#include "game/combat/bosses/boss_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/framework/events/event_manager.h"

namespace ilyra {

int ShareOf(int amount, float share) { return Saturate<int>(static_cast<float>(amount) * share); }

int HpBandIndex(int currentHp, std::initializer_list<float> thresholds) {
  // With 50 HP and thresholds of 30 and 60, only 30 is exceeded, so the result is 2. HP exactly on
  // a threshold doesn't count as above it.
  if (currentHp <= 0) return 0;
  const auto isAbove = [currentHp](float threshold) { return static_cast<float>(currentHp) > threshold; };
  return 1 + static_cast<int>(std::ranges::count_if(thresholds, isAbove));
}

void StrikeHeroine(int atk, float factor) {
  constexpr float kWeakest = 0.9f, kStrongest = 1.1f;
  SendEvent(EventID::BattleBossAtk, Random::Range(kWeakest, kStrongest) * static_cast<float>(atk) * factor);
}

}  // namespace ilyra
