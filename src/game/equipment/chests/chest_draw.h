// A draw from a chest of the shop, and the chances that its rates window shows.
//
// Every draw of a group counts toward its pity period; the draw that completes the period comes from the group's
// protected rows and starts the count again. The draw pays, grants and saves in one step, before anything is shown,
// so that closing the window or the game can't lose what was paid for.
#pragma once

#include <vector>

#include "game/data/tables/chest_table.h"

namespace ilyra {

// The one item that every draw gives besides its reward.
inline constexpr int kChestExtraItemId = 200;
inline constexpr int kChestExtraItemAmount = 1;

// The pool of a draw: the protected rows for the tutorial's free draw and for the one that completes the pity period,
// every row of the group otherwise.
struct ChestPool {
  ChestTable::Rows rows;
  bool isPity = false;
};
ChestPool ChestDrawPool(const ChestTable& table, int groupId, bool isTutorial, int drawsCounted, int protectPeriod);

// Makes one draw from the group, paid or the tutorial's free one. Null when the pool is empty or weighs nothing, or
// when a paid draw can't be paid; then nothing is charged or given.
const ChestData* MakeChestDraw(int groupId, bool isTutorial);

// The share of each star rank in a group, in whole percent with halves going up, as the rates window shows them.
int ChestRankRate(const ChestTable::Rows& group, int rank);
// The chance of one row, in percent.
float ChestRowRate(const ChestTable::Rows& group, const ChestData& row);

}  // namespace ilyra
