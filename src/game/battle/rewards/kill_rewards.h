// What a kill pays. The SP and the drops go into the player record at once; the coins, icons and gain-log lines that
// follow are only a show. After a random countdown an ads chest waits for the next minion kill.
#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace ilyra {

class BattleScene;
struct DropgroupData;

class KillRewards : public Tracked {
 public:
  static constexpr int kAdsSpCoins = 50;

  explicit KillRewards(BattleScene& scene) : scene(scene) {}

  void DropOutSp(bool isFairyAttack);
  // Counts the card drops that should start the partner tutorial (x) and the weapon drops that should start the
  // weapon tutorial (y).
  Vec2 DropItemAndWeapon();
  void DropAdsChest();
  void OnBattleDropOutAdsSp(int amount);
  Routine StartCountdownAdsChest();
  void OnStartCountdownAdsChest();

 private:
  // Scatters coins that add up to the amount around `centre`, `spread` giving the random offsets' bounds.
  void ScatterCoins(int64_t amount, int coins, Vec2 centre, Vec2 spreadMin, Vec2 spreadMax);
  // Shows the drop with the picture of what dropped on it.
  void ShowDrop(Object* display, const std::string& picture);
  int DropWeapon(const DropgroupData& row);
  int DropItem(const DropgroupData& row);

  BattleScene& scene;
};

}  // namespace ilyra
