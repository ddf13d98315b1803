/*
 * Follows the search for a realm from entering an area, through counting kills, to holding the
 * realm and losing it when its time is over. The finder works on the shared player record, so the
 * tests set up and read its state there: the current interval info and two parallel lists of realm
 * ids and expiry times. A realm still being searched for sits at the end of the id list without an
 * expiry, which makes that list one longer. Kills arrive as events, and CheckReachKillAmount turns
 * a finished count into a held realm.
 */
#include <gtest/gtest.h>

#include "game/battle/realms/realm_finder.h"
#include "game/battle/realms/realm_touch_ui.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// The finder on an empty scene, with the game's tables; its realm window is left unopened.
class RealmFinding : public GameTest {
 protected:
  // The interval table loads over several frames, so the frames must run until it is there before
  // the finder is set up. If the wait of five seconds fails, the fatal assertion ends SetUp and
  // the test body is not run with a null finder.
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

// The first entry of the interval info is the interval's id, with -1 for no search. The second
// counts kills from 0 and the third is the number needed. Area 5 lies in no interval and must
// leave the record untouched, while area 16 starts interval 1.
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
  // Two expiries for two held realms; the third id added by the search below has none until its
  // kills are reached.
  record().ListRealmRemainTime = {IlyraPlayerData::GetUnixTimeNow() + 600, IlyraPlayerData::GetUnixTimeNow() + 900};
  finder->OnRealmAcitve(16);
  ASSERT_EQ(record().ListRealmId.size(), 3u);

  EXPECT_FALSE(finder->CheckReachKillAmount());
  for (int i = 0; i < record().CurrentIntervalInfo[2]; ++i) SendEvent(EventID::RealmCounter);
  // Read just before the check, because the check stamps the expiry with the current time: 30
  // minutes are 1800 seconds on top of it.
  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  EXPECT_TRUE(finder->CheckReachKillAmount());
  ASSERT_EQ(record().ListRealmRemainTime.size(), 3u);
  EXPECT_EQ(record().ListRealmRemainTime[2], now + 30 * 60);
  EXPECT_EQ(record().CurrentIntervalInfo[0], -1) << "three realms held: no fourth search";
  EXPECT_EQ(record().ListRealmId.size(), 3u);
}

// Index 0 is over by one second, so id 1 and its time go together, and id 2 keeps its own expiry.
// Id 3 has no time at its index and must not be read as expired.
TEST_F(RealmFinding, ExpiredRealmsLeaveBothListsAtTheirIndexButThePendingOneStays) {
  const int64_t now = IlyraPlayerData::GetUnixTimeNow();
  record().ListRealmId = {1, 2, 3};
  record().ListRealmRemainTime = {now - 1, now + 60};
  finder->OnClearRealmTimeOver();
  EXPECT_EQ(record().ListRealmId, (std::vector<int>{2, 3}));
  EXPECT_EQ(record().ListRealmRemainTime, (std::vector<int64_t>{now + 60}));
}

// The window is asked for within one look of the flash's last frame, while the flash still fades out, and not once the
// flash has been taken away.
TEST_F(RealmFinding, TheWindowFollowsTheEndOfTheFlashsClipNotItsRemoval) {
  Tracked listener;
  Ref<RealmTouchUI> flash;
  int framesSinceEnd = -1;
  std::optional<int> openedAfter;
  bool flashStillThere = false;
  // Declared after the variables that its callback captures, so it is destroyed before them.
  EventSubscriptions events;
  events.Add(EventID::RealmUIOpen, EventCallBack{&listener, [&](const EventArgs&) {
                                                   // The event can arrive in the very frame in which
                                                   // the clip ends, before the loop below has noted the
                                                   // end. Asking the flash directly tells that case,
                                                   // reported as 0, from a window opened too early,
                                                   // reported as -1.
                                                   const bool ended = flash && flash->m_AnimEnd();
                                                   openedAfter = framesSinceEnd >= 0 ? framesSinceEnd : ended ? 0 : -1;
                                                   flashStillThere = flash.get() != nullptr;
                                                 }});
  finder->OnRealmAcitve(16);
  for (int i = 0; i < record().CurrentIntervalInfo[2]; ++i) SendEvent(EventID::RealmCounter);
  ASSERT_TRUE(finder->CheckReachKillAmount());
  ASSERT_TRUE(RunUntil([&] { return (flash = UIManager::instance().FindOpen<RealmTouchUI>()).get() != nullptr; }, 2));
  // At most four seconds of frames. The counter is raised after a frame has run, so an event in
  // the frame following the noted end still reports 0.
  for (int frame = 0; frame < 45 * 4 && !openedAfter; ++frame) {
    RunFrames(1);
    if (framesSinceEnd >= 0) ++framesSinceEnd;
    if (framesSinceEnd < 0 && flash && flash->m_AnimEnd()) framesSinceEnd = 0;
  }
  ASSERT_GE(framesSinceEnd, 0) << "the flash's clip never ended";
  ASSERT_TRUE(openedAfter) << "the window was never asked for";
  EXPECT_GE(*openedAfter, 0) << "asked for before the flash ended";
  // A tenth of a second is 4.5 frames at this rate, rounded up to 5.
  EXPECT_LE(*openedAfter, 5) << "a look every tenth of a second, at 45 frames a second";
  EXPECT_TRUE(flashStillThere);
}

}  // namespace
}  // namespace ilyra
