#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ticks.h"
#include "engine/scene/service.h"

namespace ilyra {

struct SkillData;

// What the tables and the player record need of the layers above them. Start-up fills these; until then they do
// nothing.
struct DataHooks : Service<DataHooks> {
  // Open the unlock pop-up on a base row or a rune row, and send `EventID::UpdateSkillUnlock` once it is open.
  std::function<void(const SkillData& skill)> announceSkill = [](const SkillData&) {};
  std::function<void(const SkillData& rune)> announceRune = [](const SkillData&) {};
  // Reports the current character's new level to analytics.
  std::function<void(int level)> logLevelup = [](int) {};
  // The time until an ad for that kind of reward can be watched again; zero or less when it can.
  std::function<Ticks(std::string_view rewardType)> adCooldown = [](std::string_view) { return Ticks{0}; };
};

}  // namespace ilyra
