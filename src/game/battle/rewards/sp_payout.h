// The SP of a kill or a fairy hit, and how they are spread over the coins that show them.
#pragma once

#include <cstdint>

namespace ilyra {

// A kill's SP, with the partners' factor.
int KillSp(int mobSp, float partnerSP);
// A fairy hit's SP: the square of the level times the multiplier, at least 100, with the partners' factor.
int FairySp(int level, int fairyDropSpMultiplier, float partnerFairySP);

// Every coin is worth `each`; the last also carries the rest, so that the coins add up to the amount.
struct CoinSplit {
  int64_t each = 0;
  int64_t last = 0;

  static CoinSplit Of(int64_t amount, int coins);
  int64_t ValueOf(int index, int coins) const { return index == coins - 1 ? last : each; }
};

}  // namespace ilyra
