#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"
#include "engine/core/ticks.h"
#include "engine/render/markup.h"
#include "game/data/tables/platinum_trial_reward_table.h"
#include "game/data/tables/platinum_trial_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/online/ranking/entry/ranking_flag_ui.h"
#include "game/online/ranking/entry/ranking_input_ui.h"
#include "game/online/ranking/ranking_rules.h"
#include "game/online/ranking/rewards/ranking_reward_ui.h"
#include "game/online/ranking/rules/ranking_first_ui.h"
#include "game/online/ranking/top/ranking_top_ui.h"
#include "game/online/ranking/top/ranking_top_unit.h"
#include "game/online/ranking/trial/ranking_manager.h"
#include "game/online/ranking/trial/ranking_score_ui.h"
#include "game/services/ilyra_login_manager.h"
#include "game/widgets/dialogs/common_cost_info_ui.h"
#include "online_fixture.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RankingRecords, OnlyATopLevelBlockBarsThePlayer) {
  const auto list = ranking::ParseRanking(R"({"rankGroup":"A","list":[{"userId":"x","name":"block party"}]})");
  ASSERT_TRUE(list && std::holds_alternative<ranking::RankingData>(*list));
  EXPECT_EQ(std::get<ranking::RankingData>(*list).list->at(0).name, "block party");
  const auto barred = ranking::ParseRanking(R"({"block":"cheating"})");
  ASSERT_TRUE(barred && std::holds_alternative<ranking::Block>(*barred));
  EXPECT_EQ(std::get<ranking::Block>(*barred).block, "cheating");
  EXPECT_FALSE(ranking::ParseRanking("<html>Welcome!"));
}

TEST(RankingRecords, TheUploadCarriesAllTenMembersInOrderAndCompact) {
  const ranking::RankingUserData entry{.userId = "id1",
                                       .name = "Ilyra \"Braid\"",
                                       .flagId = "3",
                                       .power = 2025,
                                       .score = 0,
                                       .playerId = "",
                                       .violet = 500,
                                       .lv = 45,
                                       .RankingScores = {0, 0, 0, 0, 0}};
  EXPECT_EQ(ranking::ToJson(entry),
            R"({"userId":"id1","name":"Ilyra \"Braid\"","flagId":"3","power":2025,"score":0,"cheater":false,)"
            R"("playerId":"","violet":500,"lv":45,"RankingScores":[0,0,0,0,0]})");
}

TEST(RankingRules, TheRewardDayFollowsTheTimeSinceTheLastVisit) {
  constexpr int64_t now = 1'799'236'800;
  const struct {
    int64_t last;
    int offset;
  } cases[] = {{now, 1}, {now - onedaySec * 3 / 2, 2}, {now - onedaySec * 10, 3}, {now + onedaySec * 2, -2}};
  for (const auto& c : cases) EXPECT_EQ(RewardDayOffset(now, c.last), c.offset) << c.last;
}

TEST(RankingRules, TrophiesGoByRank) {
  std::vector<int> tiers;
  for (const int rank : {1, 2, 10, 11, 20, 21, 50, 51}) tiers.push_back(TrophyTier(rank));
  EXPECT_THAT(tiers, ElementsAre(1, 2, 2, 3, 3, 4, 4, 5));
}

TEST(RankingRules, TheCountdownRunsTo21UtcOnTheLocalDate) {
  const Ticks jan6 = TicksFromUnixSeconds(1'799'193'600);  // 2027-01-06 00:00 UTC
  const struct {
    Ticks utc;
    Ticks offset;
    const char* shown;
  } cases[] = {{jan6 + 2 * kTicksPerHour, 8 * kTicksPerHour, "19:00:00"},
               {jan6 - 4 * kTicksPerHour, 8 * kTicksPerHour, "01:00:00"},
               {jan6 + 22 * kTicksPerHour, -5 * kTicksPerHour, ""}};
  for (const auto& c : cases) {
    const int64_t now = (c.utc - kUnixEpochTicks) / kTicksPerSecond;
    EXPECT_EQ(GetCountTime(RankingDayEnd(c.utc, c.offset) - now), c.shown);
  }
}

TEST(RankingNames, AreShownInsideMarkupAsTyped) { EXPECT_EQ(StripMarkup(Quoted("<i>Ily</i>ra")), "<i>Ily</i>ra"); }

class TrialScorer : public OnlineTest {
 protected:
  const PlatinumTrialData& Trial() { return *LoadedTable<PlatinumTrialTable>()->listTableData.front(); }
  static RankingManager& scorer() { return RankingManager::instance(); }
  static void MonsterShows() { SendEvent(EventID::BattleMobAnimEvent, BattleAnimEvent::MobShow); }
};

TEST_F(TrialScorer, CountsOnlyWhileMonstersAreThereAndKeepsTheScoreOfTheLastWave) {
  const PlatinumTrialData& trial = Trial();
  scorer().RegisterEvent(trial);
  RunSeconds(3.5);
  EXPECT_EQ(scorer().time, 0);
  // The clock ticks each second from the start of the run, counting those ticks that find a monster there.
  MonsterShows();
  RunSeconds(10);
  scorer().CounterPause();
  EXPECT_EQ(scorer().score, trial.wavePoint - 10);
  MonsterShows();
  RunSeconds(4);
  scorer().SetCounterPause();
  RunSeconds(20);
  scorer().SetCounterContinue();
  RunSeconds(2);
  EXPECT_EQ(scorer().time, 16);
  EXPECT_EQ(scorer().GetTimeFormat(), "00:16");
  scorer().UnRegisterEvent(true);
  // A revive that comes after the end changes nothing, so the score screen still opens.
  scorer().SetCounterContinue();
  RunSeconds(1.5);
  EXPECT_EQ(scorer().time, 16);
  ASSERT_TRUE(RunUntil([] { return UIManager::instance().FindOpen<RankingScoreUI>(); }, 5));
  RunSeconds(0.5);
  EXPECT_EQ(At<Text>("ui_rankingScore/frame/score").text, std::to_string(trial.wavePoint - 10 + trial.clearPoint));
  EXPECT_TRUE(At("ui_rankingScore/frame/new_best").IsActive());
  EXPECT_EQ(player().RankingScores[trial.trialGroupId - 1], trial.wavePoint - 10 + trial.clearPoint);
}

TEST_F(TrialScorer, ARunWithoutAWaveScoresNothingAndIsNoNewBest) {
  scorer().RegisterEvent(Trial());
  MonsterShows();
  RunSeconds(30);
  scorer().UnRegisterEvent(false);
  ASSERT_TRUE(RunUntil([] { return UIManager::instance().FindOpen<RankingScoreUI>(); }, 5));
  RunSeconds(0.5);
  EXPECT_EQ(scorer().score, 0);
  EXPECT_FALSE(scorer().IsNewScore());
  EXPECT_TRUE(At("ui_rankingScore/frame/result").IsActive());
  // Its only way on is its button.
  Play("back\nwait 0.5");
  EXPECT_TRUE(UIManager::instance().FindOpen<RankingScoreUI>());
}

class RankingTreasure : public OnlineTest {};

TEST_F(RankingTreasure, IsPaidAndMarkedBeforeItsFirstIconLoads) {
  StartRoutine(TableManager::instance().EnsureLoaded<PlatinumTrialRewardTable>());
  RunSeconds(1);
  const PlatinumTrialRewardData& tier = *LoadedTable<PlatinumTrialRewardTable>()->listTableData.back();
  const int64_t violet = player().Violet;
  const int64_t sp = player().SP;
  UIManager::instance().OpenUI<RankingRewardUI>(RankingRewardUI::PATH_ASSET,
                                                {this, [&tier](RankingRewardUI* screen) { screen->Setup(tier); }});
  ASSERT_TRUE(RunUntil([] { return IlyraPlayerData::instance().AlreadyOpenTodayTreasure; }, 5));
  EXPECT_NE(std::make_pair(player().Violet, player().SP), std::make_pair(violet, sp));
  const auto paid = std::make_pair(player().Violet, player().SP);
  // Closed before its icons are in, it has paid all the same, and only once.
  UIManager::instance().CloseCurrentUI();
  RunSeconds(1);
  EXPECT_EQ(std::make_pair(player().Violet, player().SP), paid);
}

// The chest of each tier is one rig in that tier's skin, under the tier's still picture; a chest opened today shows the
// rig glowing instead, and below the lowest tier the rig wears no skin under the faded picture of that tier.
TEST_F(RankingTreasure, EachTierWearsItsSkinUnderItsPictureAndAnOpenedOneGlowsOnTheRig) {
  // There is no list of the day before.
  log.Allow("GetRankData fail.");
  log.Allow("isNetworkError=False, isHttpError=True");
  JoinRanking();
  const struct {
    int score;
    bool opened;
    std::string_view skin;
    float pictureAlpha;
    std::string_view state;
  } cases[] = {{0, false, "", 0.8f, "Closed"},
               {1000, false, "Bronze", 1, "Closed"},
               {5999, false, "Gold", 1, "Closed"},
               {6000, true, "Platinum", 0, "Glow"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // The first visit of the day starts it afresh; the later ones keep what the record holds.
    player().RankingScores.fill(0);
    player().RankingScores[0] = c.score;
    player().AlreadyOpenTodayTreasure = c.opened;
    auto& ranking = OpenRanking();
    ASSERT_TRUE(RunUntil([&] { return ranking.rankingCheckState == RankingTopUI::RankingCheckState::Done; }, 30));
    RunSeconds(1);
    EXPECT_EQ(At<Rig>("treasure/rig").skin, c.skin);
    EXPECT_FLOAT_EQ(At<Image>("treasure/chest").color.a, c.pictureAlpha);
    EXPECT_EQ(At<Animator>("treasure/rig").CurrentName(), c.state);
    ranking.OnClickCloseBtn();
    RunSeconds(1);
    ASSERT_FALSE(UIManager::instance().FindOpen<RankingTopUI>());
  }
}

// The counts of a tier's rewards show whole at the size of their neighbours, up to the wood chest's 20000 gold.
TEST_F(RankingTreasure, EveryTiersCountsFitTheirBoxesAtFullSize) {
  log.Allow("GetRankData fail.");
  log.Allow("isNetworkError=False, isHttpError=True");
  JoinRanking();
  // The first visit of the day starts the scores afresh, and shows no tier.
  for (const int score : {0, 200, 1000, 2000, 4000, 6000}) {
    SCOPED_TRACE(score);
    player().RankingScores.fill(0);
    player().RankingScores[0] = score;
    auto& ranking = OpenRanking();
    ASSERT_TRUE(RunUntil([&] { return ranking.rankingCheckState == RankingTopUI::RankingCheckState::Done; }, 30));
    RunSeconds(1);
    for (const std::string_view slot : {"reward_1", "reward_2", "reward_3"}) {
      const Text& count = At<Text>(std::string(slot) + "/count");
      EXPECT_LE(count.PreferredWidth(), count.object().rect().size().x) << slot << " " << count.text;
    }
    ranking.OnClickCloseBtn();
    RunSeconds(1);
  }
}

// The faults are met in the order of the requests: the day check fails every time.
class RankingWithoutService : public OnlineTest {
 protected:
  RankingWithoutService() : OnlineTest(R"({"faults":[{"path":"prodCheckDateChange","kind":"error"}]})") {}
};

TEST_F(RankingWithoutService, SaysSoAndClosesAfterAFewTries) {
  log.Allow("DayChangeCheck fail.");
  log.Allow("isNetworkError=False, isHttpError=True");
  JoinRanking();
  auto& ranking = OpenRanking();
  // The close button waits for the set-up, which can't end.
  RunSeconds(2);
  ranking.OnClickCloseBtn();
  RunSeconds(1);
  EXPECT_TRUE(UIManager::instance().FindOpen<RankingTopUI>());
  Play("until text \"The ranking is out of reach\" 60\nwait 0.5\ntap \"btn_yes\"\nwait 0.5");
  EXPECT_FALSE(UIManager::instance().FindOpen<RankingTopUI>());
  EXPECT_EQ(log.Count("DayChangeCheck fail."), RankingTopUI::kMostServiceTries);
}

class RankingSetup : public OnlineTest {
 protected:
  RankingSetup() : OnlineTest(R"({"rivals":[{"name":"Maren","score":2400},{"name":"Tarvick","score":900}]})") {}
};

TEST_F(RankingSetup, ANewNameIsUploadedAtOnceAndItsListFetchedAgain) {
  log.Allow("GetRankData fail.");
  log.Allow("isNetworkError=False, isHttpError=True");
  JoinRanking();
  // A stored time that can't be read counts as none, which looks back one day.
  host().settings.SetString(RankingTopUI::KEY_TIME_OF_GET, "yesterday");
  auto& ranking = OpenRanking();
  ASSERT_TRUE(RunUntil([&] { return ranking.rankingCheckState == RankingTopUI::RankingCheckState::Done; }, 30));
  EXPECT_EQ(host().settings.GetInt(RankingTopUI::KEY_TREASURE_OFFSET), 1);
  Play("wait 2\ntap \"tab_ranking\"\nuntil text \"Ilyra\" 20\nwait 1");
  EXPECT_THAT(At<Text>("group_label/text").text, HasSubstr("Rank #3"));
  player().Violet = 100;
  Play(
      "tap \"name_button\"\nuntil ready \"btn_confirm\" 5\ntap \"input\"\ntype \"!\"\ntap \"btn_confirm\"\n"
      "until ready \"btn_yes\" 5\ntap \"btn_yes\"\nuntil text \"Ilyra!\" 30\nwait 2");
  EXPECT_EQ(player().RankId, "Ilyra!");
  EXPECT_EQ(player().Violet, 50);
  EXPECT_TRUE(ranking.isLoadedRanking);
}

// The back key would leave the set-up waiting for a screen that is gone.
TEST_F(RankingSetup, TheFirstVisitAndTheFirstNameAndFlagWaitForTheirButtons) {
  player().RankId.clear();
  player().RankFlag.clear();
  for (const char* path : {RankingFirstUI::PATH_ASSET, RankingInputUI::PATH_ASSET, RankingFlagUI::PATH_ASSET}) {
    IlyraUIBase& screen = OpenScreen(path);
    if (auto* input = dynamic_cast<RankingInputUI*>(&screen)) input->Setup({this, [](bool) {}});
    if (auto* flag = dynamic_cast<RankingFlagUI*>(&screen)) flag->Setup({this, [](bool) {}});
    Play("back\nwait 0.5");
    EXPECT_TRUE(screen.IsOpen()) << path;
    UIManager::instance().CloseCurrentUI();
    RunSeconds(0.5);
  }
}

// A list of any length: the screen shows its top, counts the player's rank in all of it, and may be left while its
// rows come.
class LongRanking : public OnlineTest {
 protected:
  LongRanking() : OnlineTest(Rivals()) {}

  static std::string Rivals() {
    nlohmann::json rivals = nlohmann::json::array();
    for (int i = 1; i <= 250; ++i)
      rivals.push_back({{"name", fmt::format("Rival {:03}", i)}, {"score", 5000 - i * 10}});
    return nlohmann::json{{"rivals", rivals}}.dump();
  }
  // Once the set-up has ended; the list's rows then come while the trials show.
  RankingTopUI& Open() {
    auto& ranking = OpenRanking();
    if (!RunUntil([&] { return ranking.rankingCheckState == RankingTopUI::RankingCheckState::Done; }, 30)) {
      throw std::runtime_error("the set-up did not end");
    }
    return ranking;
  }
  static std::vector<Object*> Rows(RankingTopUI& ranking) {
    std::vector<Object*> rows;
    for (RankingTopUnit* row : ranking.object().GetComponentsInChildren<RankingTopUnit>(true)) {
      if (row->object().IsActive()) rows.push_back(&row->object());
    }
    return rows;
  }
};

TEST_F(LongRanking, ShowsTheTopOfTheListAndLetsThePlayerLeaveWhileItComes) {
  // The player had no entry yesterday.
  log.Allow("GetRankData fail.");
  log.Allow("isNetworkError=False, isHttpError=True");
  JoinRanking();
  RankingTopUI& building = Open();
  RunSeconds(1);
  ASSERT_THAT(Rows(building).size(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
  Play("back\nwait 0.5");
  EXPECT_FALSE(UIManager::instance().FindOpen<RankingTopUI>());

  // A new name while the rows come starts them again, with the new list.
  RankingTopUI& ranking = Open();
  RunSeconds(1);
  player().Violet = 100;
  Play(
      "tap \"name_button\"\nuntil ready \"btn_confirm\" 5\ntap \"input\"\ntype \"!\"\ntap \"btn_confirm\"\n"
      "until ready \"btn_yes\" 5\ntap \"btn_yes\"\nuntil no \"ui_rankingInput\" 5");
  ASSERT_TRUE(RunUntil([&] { return ranking.rankingCheckState == RankingTopUI::RankingCheckState::Done; }, 30));
  RunSeconds(8);
  Play("tap \"tab_ranking\"\nwait 0.5");
  const std::vector<Object*> rows = Rows(ranking);
  ASSERT_EQ(rows.size(), 100);
  EXPECT_EQ(rows.back()->Find("name")->GetComponent<Text>()->text, "Rival 100");
  // The new day's score is 0, below every rival's.
  EXPECT_THAT(At<Text>("group_label/text").text, HasSubstr("Rank #251"));
}

// Second yesterday, behind one rival, with an entry of today already.
class RankReward : public OnlineTest {
 protected:
  RankReward()
      : OnlineTest(R"({"rivals": [{"userId": "me", "name": "Ilyra", "flagId": "4", "score": 500},)"
                   R"( {"userId": "me", "name": "Ilyra", "flagId": "4", "score": 3000, "dayOffset": 1},)"
                   R"( {"name": "Elvane", "score": 3100, "dayOffset": 1}]})") {}
};

// A new name confirmed as the rank reward's screen opens: the reward is shown all the same, and once.
TEST_F(RankReward, IsShownWhenANewNameComesAsItOpens) {
  host().settings.SetString("ilyra_ranking_uid", "me");
  host().settings.SetInt(RankingTopUI::KEY_READ_FIRST_RULE, 1);
  host().settings.SetInt(RankingTopUI::KEY_TREASURE_OFFSET, 1);
  player().RankId = "Ilyra";
  player().RankFlag = "4";
  auto& ranking = OpenRanking();
  // The reward is taken from the set-up just before its screen is asked for.
  ASSERT_TRUE(RunUntil([] { return host().settings.GetInt(RankingTopUI::KEY_TREASURE_OFFSET) == -1; }, 30));
  ranking.RankingUICallback(true);
  Play("until text \"Rank 2 reward\" 30\nwait 1");
  const auto& screens = UIManager::instance().UiDataList();
  EXPECT_EQ(
      std::ranges::count_if(
          screens, [](const auto& screen) { return dynamic_cast<RankingRankRewardUI*>(screen.get()) != nullptr; }),
      1);
}

class RankingSender : public OnlineTest {};

// A token that the services no longer know, as after their file was lost, fails one call and is then replaced.
TEST_F(RankingSender, AnUnknownGuestTokenIsReplacedAfterItsRefusal) {
  log.Allow("isNetworkError=False, isHttpError=True");
  host().settings.SetString("ilyra_guest_token", "from a lost file");
  std::vector<bool> answers;
  for (int call = 0; call < 2; ++call) {
    IlyraLoginManager::instance().CheckDateChange("me", {this, [&](bool ok, const auto&) { answers.push_back(ok); }});
    ASSERT_TRUE(RunUntil([&] { return answers.size() == static_cast<size_t>(call) + 1; }, 5));
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_NE(host().settings.GetString("ilyra_guest_token"), "from a lost file");
}

class FlagPages : public OnlineTest {};

TEST_F(FlagPages, WrapRoundAndAPaidChangeWaitsForEnoughViolet) {
  std::string flags = "{";
  for (int i = 0; i < 30; ++i) {
    flags += fmt::format(R"({}"{}": {{"id": "{}", "icon": "flag_{}", "visible": "True", "order": "{}"}})",
                         i ? ",\n" : "", i, i, i % 12 + 1, i);
  }
  AddFile("Table/flag.json", flags + "}");
  player().RankFlag = "1";
  player().Violet = 49;
  UIManager::instance().OpenUI<RankingFlagUI>(RankingFlagUI::PATH_ASSET,
                                              {this, [](RankingFlagUI* screen) { screen->Setup({}); }});
  Play("until text \"Page 1/3\" 5\nwait 1\ntap \"btn_before\"\nuntil text \"Page 3/3\" 5\nwait 1");
  EXPECT_FALSE(At<Button>("cell_7").interactable);
  Play("tap \"btn_next\"\nuntil text \"Page 1/3\" 5\nwait 1\ntap \"cell_2\"\ntap \"btn_confirm\"\nwait 0.5");
  EXPECT_FALSE(UIManager::instance().FindOpen<CommonCostInfoUI>()->YesBtn->interactable);
}

class PaidTrial : public OnlineTest {
 protected:
  PaidTrial() : OnlineTest(R"({"rivals":[{"userId":"me","name":"Ilyra","score":500}]})") {}
};

TEST_F(PaidTrial, ASecondTryOfTheDayCostsVioletThatThePlayerMustHave) {
  log.Allow("GetRankData fail.");
  log.Allow("isNetworkError=False, isHttpError=True");
  host().settings.SetString("ilyra_ranking_uid", "me");
  JoinRanking();
  player().RankingScores = {500, 0, 0, 0, 0};
  player().Violet = 99;
  auto& ranking = OpenRanking();
  ASSERT_TRUE(RunUntil([&] { return ranking.rankingCheckState == RankingTopUI::RankingCheckState::Done; }, 30));
  Play("wait 2\ntap \"trial_card_1/btn_go\"\nwait 0.5");
  EXPECT_FALSE(UIManager::instance().FindOpen<CommonCostInfoUI>()->YesBtn->interactable);
  Play("tap \"btn_no\"\nwait 0.5\ntap \"trial_card_2/btn_go\"\nuntil text \"Enter Ice Trial Rank 1?\" 5");
  EXPECT_FALSE(RankingManager::instance().isActive);
}

}  // namespace
}  // namespace ilyra
