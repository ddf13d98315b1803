/*
 * Checks what the analytics manager sends, by reading back the recorded requests that begin with
 * "analytics ", and how it joins parts into event names. The fixture starts the game without a
 * scene, as the calls under test are static.
 */
#include <gmock/gmock.h>

#include "game/data/tables/platinum_trial_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

class Analytics : public GameTest {
 protected:
  Analytics() { StartWithoutScene(); }
};

TEST_F(Analytics, EventsReachTheServiceUnderTheirOwnNamesAndTheHooksSendNothing) {
  using Manager = IlyraAnalyticsManager;
  // Drops what was asked during the start, because ElementsAre below accepts no extra entries.
  ForgetAsked();
  Manager::LogLevelup(5);
  Manager::LogLevelup(1234);
  Manager::LogAdEvent(ClickEventType::Language, "Spanish");
  Manager::LogAdEvent_PlatinumTrials({.name = "RANKIING_TRIAL_FOREST", .rank = 3}, "click");
  Manager::LogAdsReward("0");
  Manager::LogAdsReward(Manager::ADS_REWARD_SP5X, 250);
  Manager::LogTutorial(Manager::TUTORIAL_BEGIN, 1001);
  Manager::LogRealm(Manager::REALM_ENTER, 3);
  // Order counts here too. One level-up gives two events, the second padded to three digits: 5
  // becomes 005, while 1234 stays whole. The trial's name is cut down to FOREST, and the tutorial
  // and realm calls must leave no entry.
  EXPECT_THAT(Asked("analytics "),
              ElementsAre("analytics level_up level=5", "analytics player_level_up level=005",
                          "analytics level_up level=1234", "analytics player_level_up level=1234", "analytics Spanish",
                          "analytics PlatinumTrials action=click rank=3 property=FOREST",
                          "analytics ads_reward violet=0", "analytics ads_reward sp5x=250"));
}

TEST_F(Analytics, EventNamesAreBuiltFromTheirParts) {
  using Manager = IlyraAnalyticsManager;
  EXPECT_EQ(Manager::GetAdsEventValue("Menu_MultipleCrystal", "Imp"), "Menu_MultipleCrystal_Imp");
  EXPECT_EQ(Manager::GetUpgradeClickEventValue("PARTNER_MAREN"), "PRT_PARTNER_MAREN_UPG_Click");
  EXPECT_EQ(Manager::GetAreaBossEventValue("BOSS", "OnStop"), "DOTs_AreaBoss_BOSS_OnStop");
  EXPECT_EQ(Manager::GetGodBossEventValue("BOSS", "Click"), "DOTs_ROGs_BOSS_Click");
  EXPECT_EQ(Manager::GetPlatinumTrialsEventValue("RANKIING_TRIAL_FOREST", 2, "Click"),
            "PlatinumTrials_L2_FOREST_Click");
  EXPECT_EQ(Manager::GetSelectLanguageEventValue(Language::Chinese_TW), "Front_Menu_Language_Chinese_TW_Click");
}

}  // namespace
}  // namespace ilyra
