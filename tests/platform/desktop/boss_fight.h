#pragma once

#include <string>
#include <vector>

namespace ilyra {

// A boss fight tapped through as fast as it goes, the heaviest mix the game makes: the boss's tune, a blow and a hit on
// every tap, criticals, the partner, skills one after another and the boss's own effects. The effects all go to the
// one effect channel, as in the game.
inline constexpr char kBossTune[] = "BGM/bgm_boss.ogg";
inline constexpr double kBossFightSeconds = 3;

struct FightCue {
  double seconds;
  std::string effect;
};

inline std::vector<FightCue> BossFight() {
  constexpr double kTapSeconds = 0.1;
  const char* const skills[] = {"skill_daybreak", "skill_waltz", "skill_cut", "skill_glow", "skill_chain"};
  const char* const swings[] = {"swing_1", "swing_2", "swing_3"};
  std::vector<FightCue> fight;
  const auto cue = [&](double at, const std::string& name) { fight.push_back({at, "SoundFX/" + name + ".ogg"}); };
  cue(0, "boss_roar");
  for (int tap = 0; tap * kTapSeconds < kBossFightSeconds; ++tap) {
    const double at = tap * kTapSeconds;
    cue(at, swings[tap % 3]);
    cue(at, "mob_hit");
    if (tap % 2 == 0) cue(at, "Sword_cri");
    if (tap % 3 == 0) cue(at, "partner_strike");
    if (tap % 5 == 0) cue(at, skills[tap / 5 % 5]);
    if (tap % 10 == 5) cue(at, "boss_impact");
    if (tap % 10 == 8) cue(at, "boss_swing"), cue(at, "hero_hurt");
    if (tap == 20) cue(at, "boss_break");
  }
  return fight;
}

}  // namespace ilyra
