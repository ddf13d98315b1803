/*
 * Plain arithmetic without state; Saturate brings the scaled float results into int range.
 */
#include "game/battle/rewards/sp_payout.h"

#include <algorithm>

#include "engine/core/saturate.h"

namespace ilyra {

int KillSp(int mobSp, float partnerSP) { return Saturate<int>(static_cast<float>(mobSp) * partnerSP); }

int FairySp(int level, int fairyDropSpMultiplier, float partnerFairySP) {
  // Widened first, so squaring the level cannot overflow int. Level 5 with multiplier 3 gives 75,
  // raised to 100.
  const int64_t base = std::max<int64_t>(int64_t{level} * level * fairyDropSpMultiplier, 100);
  return Saturate<int>(static_cast<float>(base) * partnerFairySP);
}

CoinSplit CoinSplit::Of(int64_t amount, int coins) {
  if (coins <= 0) return {};
  // 7 SP over 3 coins: 2, 2 and a last 3.
  const int64_t each = amount / coins;
  return {.each = each, .last = each + amount % coins};
}

}  // namespace ilyra
