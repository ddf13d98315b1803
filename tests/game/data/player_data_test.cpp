/*
 * Checks the rules of the player's record as a running game applies them: action points that
 * refill over time, weapon uids and sets, item counts, offline rewards and their reminders. The
 * tests move the headless clock instead of waiting, and change the record through its own methods
 * before reading it back. Tables are written by the test or loaded from the game's assets. The
 * last tests cover a saved record that no longer fits the tables and a tuning file with wrong
 * fields.
 */
#include "game/data/data_fixture.h"
#include "game/data/data_hooks.h"
#include "game/data/ilyra_define_asset.h"
#include "game/data/record/record_rules.h"
#include "game/data/record/reminders.h"
#include "game/data/record/save_text.h"
#include "game/data/table_catalog.h"
#include "game/data/tables/offline_reward_table.h"
#include "game/data/tables/weapon_table.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PlayerData : public DataFixture {
 protected:
  // Negative seconds turn the clock back, which is used below to test uids.
  void PassSeconds(int64_t seconds) { headless.clock.Shift(seconds * kTicksPerSecond); }
  // BpRecoverTime is the moment at which all points are back, not a duration.
  static int64_t SecondsToFull() { return record().BpRecoverTime - IlyraPlayerData::GetUnixTimeNow(); }

  void LoadStartupTables() {
    for (const TableType& type : StartupTables()) {
      // What Read returns is used unchecked, so each startup table must be among the assets.
      TableManager::instance().Build(type, *host().assets.Read(type.ResourcePath())->bytes);
    }
  }
};

TEST_F(PlayerData, EachSpentPointTakesAWholePeriodToComeBack) {
  const int period = IlyraDefineAsset::instance().bpRecoverTime;
  // A cost above what is there is refused as a whole and takes nothing.
  EXPECT_FALSE(record().UpdateBP(-6));
  EXPECT_EQ(record().BP, 5);

  EXPECT_TRUE(record().UpdateBP(-1));
  EXPECT_EQ(SecondsToFull(), period);
  record().UpdateBP(-1);
  EXPECT_EQ(SecondsToFull(), 2 * period);
  PassSeconds(10);
  record().UpdateBP(-1);
  // Spending moves the moment of being full by one period and doesn't restart the wait, so the 10
  // seconds already waited still count.
  EXPECT_EQ(SecondsToFull(), 3 * period - 10);

  // 2 + 9 is held to the maximum of 5, and the wait is dropped. The next point spent then starts
  // from now with a single period.
  record().UpdateBP(+9);
  EXPECT_EQ(record().BP, 5);
  EXPECT_EQ(SecondsToFull(), 0);
  record().UpdateBP(-1);
  EXPECT_EQ(SecondsToFull(), period);
}

TEST_F(PlayerData, WeaponsOfOneInstantAreToldApartAndSitInOneSlotOfASet) {
  const int64_t first = record().AddWeapon(10);
  const int64_t second = record().AddWeapon(11);
  // A uid follows the clock but stays above the last one given. Without that, two weapons of one
  // instant, or a clock set back, could yield the same uid twice.
  PassSeconds(-100);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(record().AddWeapon(12), second + 1);

  IlyraCharacterData& heroine = *record().GetCurrentCharacterData();
  heroine.SetEquip(4, first);
  // The weapon moves: slot 4 is emptied as slot 2 takes it. SwitchEquip then trades slots 2 and 0,
  // so first ends in 0 and second in 2.
  heroine.SetEquip(2, first);
  heroine.SetEquip(0, second);
  heroine.SwitchEquip(2, 0, second);
  EXPECT_THAT(heroine.CurrentEquipList(), ElementsAre(first, 0, second, 0, 0));
  EXPECT_EQ(heroine.GetEquipData(2)->id, 11);
  EXPECT_TRUE(heroine.GetEquipData(1)->IsBlank());

  record().bagSpace = 1;
  EXPECT_TRUE(record().IsNeedAddBagSpace());
  // Three weapons are owned and only the third was outside the sets, filling the one place in the
  // bag. Placed in set 3, which isn't the current one, it needs no place any more.
  heroine.equipListSet[3][0] = second + 1;
  EXPECT_FALSE(record().IsNeedAddBagSpace());
}

TEST_F(PlayerData, OnlyCountsAboveZeroAreKept) {
  record().AddItemCount(7, 2);
  // 2 - 3 falls below zero and the entry goes. Taking from an item that isn't there adds none, and
  // neither does the id -1.
  record().AddItemCount(7, -3);
  record().AddItemCount(8, -3);
  record().AddItemCount(-1, 3);
  EXPECT_TRUE(record().DicItemData.empty());
}

TEST_F(PlayerData, AnAbsenceEarnsOnceAndRemindsOfWhatWillBeReady) {
  GivenTable<OfflineRewardTable>({{{"getSpMin", 5}, {"getSpCap", 600}}}, "offlineSpLv partnerTotalAtk");
  DataHooks::instance().adCooldown = [](std::string_view) { return 90 * kTicksPerSecond; };
  record().BpRecoverTime = IlyraPlayerData::GetUnixTimeNow() + 45;
  record().SetLastOfflineRewardTime(1);
  // At 5 SP a minute the cap of 600 is reached after 120 minutes, or 7200 seconds. The other two
  // are the ad's 90 seconds and the 45 until the points are back.
  EXPECT_THAT(Asked("notify "),
              ElementsAre(StartsWith("notify 7200 "), StartsWith("notify 90 "), StartsWith("notify 45 ")));

  PassSeconds(30 * 60 + 30);
  EXPECT_TRUE(record().CalculateOfflineReward(1));
  PassSeconds(600);
  EXPECT_FALSE(record().CalculateOfflineReward(1));
  // 30.5 minutes at 5 SP make 152.5, cut to 152. The 600 seconds after the first calculation would
  // have added 50 more.
  EXPECT_EQ(record().GetOfflineRewardSp(), 152);
  EXPECT_TRUE(log.TakeError("GetOfflineRewardSp: totalSp=152"));
  EXPECT_FALSE(record().CheckOfflineReward(1));

  // Forgetting what was asked so far leaves only requests made with notifications off, and there
  // must be none.
  ForgetAsked();
  host().settings.SetInt(kNotificationSettingKey, 0);
  record().SetLastOfflineRewardTime(1);
  EXPECT_TRUE(Asked("notify ").empty());
}

TEST(OfflinePile, StaysBetweenWhatItWasAndTheCap) {
  const OfflineRewardData rate{.getSpMin = 100'000, .getSpCap = 600};
  // Ten years at this rate is about 5 * 10^11 SP, far beyond 32 bits, so the cap must be applied
  // before the value is narrowed. A clock that was set back takes nothing from the pile.
  EXPECT_EQ(OfflinePileAfter(50, 3650 * kTicksPerDay, rate), 600);
  EXPECT_EQ(OfflinePileAfter(50, -kTicksPerDay, rate), 50);
}

TEST(UnixTime, HalfASecondGoesToTheEvenOne) {
  constexpr Ticks half = kTicksPerSecond / 2;
  // 10.5 goes down to 10 and 11.5 up to 12. One tick past the half always goes up.
  EXPECT_EQ(IlyraPlayerData::ToUnixTime(TicksFromUnixSeconds(10) + half), 10);
  EXPECT_EQ(IlyraPlayerData::ToUnixTime(TicksFromUnixSeconds(11) + half), 12);
  EXPECT_EQ(IlyraPlayerData::ToUnixTime(TicksFromUnixSeconds(10) + half + 1), 11);
}

TEST_F(PlayerData, WhatTheTablesDoNotKnowIsClearedAndTheRestIsKept) {
  LoadStartupTables();
  const WeaponData& sword = *LoadedTable<WeaponTable>()->listTableData.front();
  // -77 stands for an id that no table has, in each place that can name one. The level 9999 is
  // beyond what the sword allows.
  PlayerRecord odd{.SP = 5,
                   .CurrentAreaID = -77,
                   .LastAreaID = 2,
                   .ListEquipData = {{1, -77, 1, 0}, {2, sword.id, 9999, 0}},
                   .CurrentPartnerID = -77,
                   .ListPartnerData = {{-77, 1}},
                   .ListRealmId = {-77},
                   .ListRealmRemainTime = {9}};
  IlyraCharacterData& heroine = odd.DicCharacterData[CharacterID::Ilyra];
  heroine.CurrentSkillRuneList[0] = -77;
  // Her bar is filled past the 8 SP of her level, as the level-up button leaves it while held; the weapon that no
  // table has goes, but its slot is kept, as it is for a dismantled one.
  heroine.Exp = 30;
  heroine.equipListSet[0] = {1, 2, 0, 0, 0};
  host().files.Replace("game.sav", WriteSaveText(odd));

  IlyraPlayerData::LoadFromStorage();
  IlyraPlayerData::SetLoadTableComplete();
  PlayerRecord fitted{
      .SP = 5, .CurrentAreaID = 2, .LastAreaID = 2, .ListEquipData = {{2, sword.id, sword.maxlevel, 0}}};
  fitted.DicCharacterData[CharacterID::Ilyra].Exp = 30;
  fitted.DicCharacterData[CharacterID::Ilyra].equipListSet[0] = {1, 2, 0, 0, 0};
  // Comparing the written texts covers all saved fields at once, including those that nobody
  // thought to list here.
  EXPECT_EQ(WriteSaveText(record()), WriteSaveText(fitted));
  EXPECT_EQ(host().files.Read("game.sav.kept-1"), WriteSaveText(odd));
}

TEST(TuningConstants, AFieldThatIsMissingOrWrongKeepsItsDefault) {
  LogCapture log;
  const auto tuning = IlyraDefineAsset::Parse(
      R"({"gachaCost": 150, "bagSpaceCost": [2, 30], "AdsRewardTime": [1], "bpRecoverTime": 0})");
  EXPECT_EQ(tuning.gachaCost, 150);
  EXPECT_EQ(tuning.bagSpaceCost, Vec2(2, 30));
  EXPECT_EQ(tuning.continueCost, 50);
  EXPECT_EQ(tuning.AdsRewardTime, Vec2(300, 900));
  EXPECT_EQ(tuning.bpRecoverTime, 3600);
  // Only the two wrong fields are reported, the array with one number and the period of 0. The
  // missing continueCost falls back silently.
  EXPECT_EQ(log.TakeErrors().size(), 2);
}

}  // namespace
}  // namespace ilyra
