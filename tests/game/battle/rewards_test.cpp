/*
 * Checks how rewards are worked out and handed over: an amount split over coins, the payouts for
 * kills and fairy hits, and a coin whose pool is cleared before it arrives. The first two are
 * plain arithmetic, and the last needs a running game with the shared object pool.
 */
#include <gtest/gtest.h>

#include "game/battle/rewards/coin_dropout.h"
#include "game/battle/rewards/sp_payout.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// Each coin carries the whole-number quotient and the last one also takes the remainder: 1234 over
// 50 coins gives 49 × 24 = 1176 and a last coin of 58. With no coins both values are 0, and the
// sum is not compared.
TEST(SpPayout, CoinsAddUpToTheAmountWithTheRestOnTheLast) {
  const struct {
    int64_t amount;
    int coins;
    int64_t each, last;
  } cases[] = {{150, 3, 50, 50}, {101, 3, 33, 35}, {1234, 50, 24, 58}, {7, 1, 7, 7}, {5, 0, 0, 0}};
  for (const auto& c : cases) {
    const CoinSplit split = CoinSplit::Of(c.amount, c.coins);
    EXPECT_EQ(split.each, c.each) << c.amount << "/" << c.coins;
    EXPECT_EQ(split.last, c.last) << c.amount << "/" << c.coins;
    int64_t total = 0;
    for (int i = 0; i < c.coins; ++i) total += split.ValueOf(i, c.coins);
    if (c.coins > 0) EXPECT_EQ(total, c.amount);
  }
}

// The fairy figures fit a squared first argument: 10 × 10 × 2 = 200, and 5 × 5 × 2 = 50 is lifted
// to 100. The last row passes the int range and must stop at its limit.
TEST(SpPayout, AKillPaysWithThePartnersFactorAndAFairyHitAtLeastAHundred) {
  EXPECT_EQ(KillSp(100, 1.5f), 150);
  EXPECT_EQ(KillSp(101, 1), 101);
  EXPECT_EQ(FairySp(5, 2, 1), 100);
  EXPECT_EQ(FairySp(10, 2, 1), 200);
  EXPECT_EQ(FairySp(10, 2, 1.5f), 300);
  EXPECT_EQ(FairySp(100000, 10, 1), std::numeric_limits<int>::max());
}

class Coins : public GameTest {};

// Leaving the battle clears the pools while coins may still be on their way to the counter.
TEST_F(Coins, ACoinThatArrivesAfterItsPoolWasClearedLogsNoError) {
  StartWithoutScene();
  Object& source = Spawn(R"(<Object name="sp_offset"><CoinDropout/></Object>)");
  ObjectPoolData& entry = ObjectPoolManager::instance().EnableObject("sp_offset", source);
  auto& coin = *entry.object().GetComponent<CoinDropout>();
  coin.Setup(7, &entry);
  // Must come between Setup, which hands the coin its pool entry, and the flight, so that the coin
  // arrives with its pool already cleared.
  ObjectPoolManager::instance().DestroyCachedObject();
  coin.FlyToTarget();
  RunFrames(1);
  EXPECT_FALSE(log.Has("has been destroyed"));
}

}  // namespace
}  // namespace ilyra
