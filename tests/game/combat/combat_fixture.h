#pragma once

#include <vector>

#include "game/combat/mobs/battle_mob_data.h"
#include "game/data/record/ilyra_player_data.h"
#include "support/game_test.h"

namespace ilyra {

// Records the first value of each send of an event, or just the send when T is left out.
template <class T = std::monostate>
class Heard : public Tracked {
 public:
  explicit Heard(EventID id) { events.Add(id, this, &Heard::OnEvent); }

  std::vector<T> values;

 private:
  void OnEvent(const EventArgs& args) {
    if constexpr (std::is_same_v<T, std::monostate>) {
      values.emplace_back();
    } else {
      values.push_back(args.Get<T>(0));
    }
  }

  EventSubscriptions events;
};

// The real models on an empty field, with the test in the battle's place.
class CombatTest : public GameTest {
 protected:
  void SetUp() override { StartWithoutScene(); }

  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }

  // With 1000 HP, an attack of 100 every 2 s, and its entry clip played.
  BattleMobData& Enter(const std::string& model) {
    auto& mob = *SpawnPrefab("Battle/" + model).GetComponent<BattleMobData>();
    mob.Setup({.mobname = "Foe", .hpMod = 1, .atkMod = 1, .aspd = 2}, {.level = 1, .hp = 1000, .atk = 100});
    const Heard<BattleAnimEvent> shown(EventID::BattleMobAnimEvent);
    EXPECT_TRUE(RunUntil([&] { return !shown.values.empty(); }, 3)) << model;
    return mob;
  }

  static void StartSkill(int index) {
    SendEvent(EventID::BattleSkillStart, index);
    SendEvent(EventID::BattleMobBlockCheckDie, true);
  }

  static void EndSkill() {
    SendEvent(EventID::BattleCharAnimEvent, BattleAnimEvent::SkillEnd);
    SendEvent(EventID::BattleSkillEnd);
    SendEvent(EventID::BattleMobBlockCheckDie, false);
  }
};

}  // namespace ilyra
