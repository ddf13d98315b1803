#include <gtest/gtest.h>

#include "game/battle/realms/realm_finder.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/tables/table_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// The finder on an empty scene, with the game's tables; its realm window is left unopened.
class RealmFinding : public GameTest {
 protected:
  void SetUp() override {
    StartWithoutScene();
    StartRoutine(TableManager::instance().EnsureLoaded<IntervalTable>());
    ASSERT_TRUE(RunUntil([] { return TableManager::instance().IsLoaded(IntervalTable::TABLE_NAME); }, 5));
    finder = &Spawn(R"(<Object><RealmFinder/></Object>)").GetOrAddComponent<RealmFinder>();
    finder->Setup();
  }

  static IlyraPlayerData& record() { return IlyraPlayerData::instance(); }

  RealmFinder* finder = nullptr;
};

TEST_F(RealmFinding, AnAreaInAnIntervalStartsASearchForARealmOfItsStarAndOtherAreasStartNone) {
  finder->OnRealmAcitve(5);
  EXPECT_EQ(record().CurrentIntervalInfo[0], -1);
  EXPECT_TRUE(record().ListRealmId.empty());

  finder->OnRealmAcitve(16);
  const auto& info = record().CurrentIntervalInfo;
  EXPECT_EQ(info[0], 1);
  EXPECT_EQ(info[1], 0);
  EXPECT_GT(info[2], 0);
  ASSERT_EQ(record().ListRealmId.size(), 1u);
  EXPECT_TRUE(record().ListRealmId[0] == 1 || record().ListRealmId[0] == 2) << "interval 1 holds star-1 realms only";
  EXPECT_TRUE(record().ListRealmRemainTime.empty()) << "the pending realm has no expiry";
}

TEST_F(RealmFinding, ReachingTheKillsFindsTheRealmForItsMinutesAndAFullHandStartsNoFurtherSearch) {
  record().ListRealmId = {1, 2};
  record().ListRealmRemainTime = {IlyraPlayerData::GetUnixTimeNow() + 600, IlyraPlayerData::GetUnixTimeNow() + 900};
  finder->OnRealmAcitve(16);
  ASSERT_EQ(record().ListRealmId.size(), 3u);

  EXPECT_FALSE(finder->CheckReachKillAmount());
  for (int i = 0; i < record().CurrentIntervalInfo[2]; ++i) SendEvent(EventID::RealmCounter);
  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  EXPECT_TRUE(finder->CheckReachKillAmount());
  ASSERT_EQ(record().ListRealmRemainTime.size(), 3u);
  EXPECT_EQ(record().ListRealmRemainTime[2], now + 30 * 60);
  EXPECT_EQ(record().CurrentIntervalInfo[0], -1) << "three realms held: no fourth search";
  EXPECT_EQ(record().ListRealmId.size(), 3u);
}

TEST_F(RealmFinding, ExpiredRealmsLeaveBothListsAtTheirIndexButThePendingOneStays) {
  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  record().ListRealmId = {1, 2, 3};
  record().ListRealmRemainTime = {now - 1, now + 60};
  finder->OnClearRealmTimeOver();
  EXPECT_EQ(record().ListRealmId, (std::vector<int>{2, 3}));
  EXPECT_EQ(record().ListRealmRemainTime, (std::vector<int64_t>{now + 60}));
}

}  // namespace
}  // namespace ilyra
