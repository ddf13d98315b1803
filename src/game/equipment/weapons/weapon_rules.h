// The arithmetic of weapons: their attack, what holding the enhance button pours into them, and what dismantling one
// gives back. Plain functions of their inputs, so that the screens only show them.
#pragma once

#include <optional>

#include "game/data/tables/weapon_stat_table.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {

// A level without a stat row has no attack.
std::optional<int> WeaponAtk(const WeaponData& weapon, int level);
// The same, with 0 and an error line for a level that has no stat row.
int WeaponAtkOrZero(const WeaponData& weapon, int level);

// How fast a held enhance button spends SP. The defaults give a level in about 3 s at first and 1 s at the fastest.
struct EnhanceTuning {
  float Up_OrginalTime = 3;        // Seconds a level takes when the hold begins.
  float Up_PressStartCutTime = 3;  // Held this long, the level goes faster by one step...
  float Up_PressSpdCut = 0.5f;     // ...of this many seconds...
  float Up_TimeLimit = 1;          // ...down to this.
};

// The SP that one tick of 0.1 s pours into a level that needs `need`, after the button has been held `pressTime`.
// Never less than 1.
int GetUpgradSpRule(int need, float pressTime, const EnhanceTuning& tuning = {});

// Where a tick of the hold leaves the weapon's experience and the SP. When `levelUp` is set the level rises, and the
// experience beyond the need, `overExp`, goes back to SP.
struct EnhanceTick {
  int exp = 0;
  int64_t sp = 0;
  bool levelUp = false;
  int overExp = 0;
  bool outOfSp = false;
};
// One tick: takes up to `add` SP into the experience. A level rises only in the tick after the bar has gone past its
// need, so that the player sees it full first; with no SP left, it rises if the bar is full.
EnhanceTick StepEnhance(int exp, int64_t sp, int need, int add);

// Dismantling gives back 60% of the SP that the levels up to and including `level` cost, counted from the stat rows,
// but nothing unless that comes to 1000 or more.
static constexpr int kDismantlingRefundMinimum = 1000;
int DismantlingRefund(const WeaponStatTable& stats, int level);

}  // namespace ilyra
