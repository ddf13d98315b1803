// Saves that parse but hold nonsense, as an editor, a damaged disk or other content leaves them.
#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/data/record/ilyra_player_data.h"
#include "game/framework/scenes/scene_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::Field;

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kSword = 1010, kGlaive = 1011, kPartner = 701, kOre = 101;

// A player at home past the prologue, with every tutorial and story behind them, a sword in hand and a spare glaive,
// a partner and some ore.
Json PlayedRecord() {
  std::ifstream file("tests/play/home/home.sav");
  Json record = Json::parse(file);
  record["ListTutorialFlag"] = Json::array();
  const Json tutorials = Json::parse(std::ifstream("content/Table/tutorial.json"));
  for (const auto& [id, row] : tutorials.items()) record["ListTutorialFlag"].push_back(std::stoi(id));
  const Json areas = Json::parse(std::ifstream("content/Table/area.json"));
  for (const auto& [id, row] : areas.items()) {
    for (const char* key : {"dialog_category_before", "dialog_category_after"}) {
      if (row[key] != "0") record["ListReadedStoryID"].push_back(row[key]);
    }
  }
  record["ListEquipData"] = {{{"uid", 1}, {"id", kSword}, {"level", 3}, {"exp", 0}},
                             {{"uid", 2}, {"id", kGlaive}, {"level", 1}, {"exp", 0}}};
  record["DicCharacterData"]["Ilyra"]["equipListSet"][0][0] = 1;
  record["ListPartnerData"] = {{{"id", kPartner}, {"rank", 1}}};
  record["CurrentPartnerID"] = kPartner;
  record["DicItemData"] = {{std::to_string(kOre), 3}};
  record["RankId"] = "Kestrel";
  return record;
}

class OddSave : public GameTest {
 protected:
  // Starts on the played record with the changes laid over it, goes from home to the battle and kills a mob there.
  void StartAndKillAMob(const Json& changes) {
    Json record = PlayedRecord();
    record.merge_patch(changes);
    // A game that is still running saves as it quits.
    game.reset();
    headless.common.files.Replace("game.sav", record.dump());
    Start();
    ASSERT_TRUE(RunUntil([] { return !SceneManager::instance().CurrentSceneName().empty(); }, 30));
    if (SceneManager::instance().CurrentSceneName() == "HomeTop") {
      Play(R"(until ready "btn_return_battle" 30
              tap "btn_return_battle"
              until log "ChangeScene: sceneName=Battle" 10)");
    }
    // What the start found to tell, such as the skills of a level, is closed as a player would.
    for (int shown = 0;; ++shown) {
      try {
        Play(R"(until ready "tap_field" 5)");
        break;
      } catch (const play::StepFailure&) {
        if (shown == 20) throw;
        Play(R"(tap "btn_confirm"
                wait 1)");
      }
    }
    Play(R"(press "tap_field"
            until log "UpdateQuestState" 60
            release)");
  }

  static const IlyraPlayerData& Record() { return IlyraPlayerData::instance(); }
  static const IlyraCharacterData& Heroine() { return Record().DicCharacterData.at(CharacterID::Ilyra); }

  // What every such start must keep: the name, the ore (a kill may have dropped more), the equipped sword and its
  // level, the partner.
  static void ExpectThePlayersThings() {
    EXPECT_EQ(Record().RankId, "Kestrel");
    EXPECT_GE(Record().GetItemCount(kOre), 3);
    ASSERT_FALSE(Record().ListEquipData.empty());
    EXPECT_EQ(Record().ListEquipData[0], (IlyraEquipData{.uid = 1, .id = kSword, .level = 3, .exp = 0}));
    EXPECT_EQ(Heroine().equipListSet[0][0], 1);
    EXPECT_THAT(Record().ListPartnerData, ElementsAre(Field(&IlyraPartnerData::id, kPartner)));
  }
};

TEST_F(OddSave, NonsenseStartsIntoABattleThatCanBeWonAndKeepsTheRestOfThePlayersThings) {
  log.Allow("There is no scene");
  // Taking what the partners gathered while away is logged so in ordinary play too.
  log.Allow("GetOfflineRewardSp: totalSp=");
  const struct {
    const char* name;
    Json changes;
    std::function<void()> check;
  } cases[] = {
      {"areas that no table has",
       {{"CurrentAreaID", 99999}, {"LastAreaID", -5}, {"ClearAreaMaxId", 99999}, {"CanJumpToBossArea", true}},
       [] { EXPECT_EQ(Record().LastAreaID, 1); }},
      {"a weapon, a partner and an item that no table has",
       {{"ListEquipData",
         {{{"uid", 1}, {"id", kSword}, {"level", 3}, {"exp", 0}},
          {{"uid", 2}, {"id", 9999}, {"level", 5}, {"exp", 0}},
          {{"uid", 3}, {"id", kGlaive}, {"level", 1}, {"exp", 0}}}},
        {"DicCharacterData", {{"Ilyra", {{"equipListSet", {{1, 2, 3, 0, 0}, {3, 3, 1, 0, 0}}}}}}},
        {"ListPartnerData", {{{"id", kPartner}, {"rank", 1}}, {{"id", 999}, {"rank", 3}}}},
        {"CurrentPartnerID", 999},
        {"DicItemData", {{std::to_string(kOre), 3}, {"99999", 4}}}},
       [] {
         EXPECT_THAT(Record().ListEquipData,
                     ElementsAre(Field(&IlyraEquipData::id, kSword), Field(&IlyraEquipData::id, kGlaive)));
         // The weapon's slot keeps its uid, as a dismantled weapon's does, and reads as empty.
         EXPECT_THAT(Heroine().equipListSet[0], ElementsAre(1, 2, 3, 0, 0));
         EXPECT_TRUE(Heroine().GetEquipDataList()[1].IsBlank());
         EXPECT_THAT(Heroine().equipListSet[1], ElementsAre(3, 0, 1, 0, 0));
         EXPECT_EQ(Record().CurrentPartnerID, 0);
         EXPECT_EQ(Record().GetItemCount(99999), 0);
       }},
      {"indexes out of range",
       {{"CurrentCharacterID", 9},
        {"SelectRealmIdx", 5},
        {"SelectGodRealmIdx", 40},
        {"DicCharacterData", {{"Ilyra", {{"CurrentEquipListIndex", 7}, {"CurrentSkillRuneList", {999, -1, 7, 3}}}}}}},
       [] {
         EXPECT_EQ(Record().CurrentCharacterID, CharacterID::Ilyra);
         EXPECT_EQ(Record().SelectRealmIdx, -1);
         EXPECT_EQ(Heroine().CurrentEquipListIndex, 0);
       }},
      {"a player before the end of the prologue, left in a realm by indexes that point nowhere",
       {{"isClearPrologue", false},
        {"CurrentAreaID", 1010},
        {"SelectRealmIdx", 3},
        {"ListRealmId", Json::array()},
        {"ListRealmRemainTime", Json::array()},
        {"SelectGodRealmIdx", 40}},
       [] { EXPECT_EQ(Record().SelectRealmIdx, -1); }},
      {"lists of unequal length",
       {{"ListRealmId", {1, 2, 3, 4, 5}},
        {"ListRealmRemainTime", {4'000'000'000}},
        {"CurrentIntervalInfo", {1}},
        {"RankingScores", {5}},
        {"DicCharacterData", {{"Ilyra", {{"equipListSet", {{1}, {0, 0}}}, {"CurrentSkillRuneList", {1}}}}}}},
       [] { EXPECT_EQ(Record().ListRealmId.size(), Record().ListRealmRemainTime.size()); }},
      {"extreme numbers",
       {{"SP", kMost},
        {"Violet", kMost},
        {"BP", kMostInt},
        {"BP_MAX", kMostInt},
        {"BpRecoverTime", kMost},
        {"bagSpace", kMostInt},
        {"TotalOfflineRewardSP", kMostInt},
        {"LastOfflineRewardTime", 1},
        {"LastAreaProgress", 1000},
        {"characterAutoRevertTp", kMostInt},
        {"fairyHideTimeFactor", 3e38},
        {"fairySkillCriMultiplier", 3e38},
        {"chestCount", kMostInt},
        {"score", kMostInt},
        {"RankingScores", {kMostInt, kMostInt, kMostInt, kMostInt, kMostInt}},
        {"DicCharacterData", {{"Ilyra", {{"Level", kMostInt}, {"Exp", kMostInt}}}}},
        {"DicItemData", {{std::to_string(kOre), 3}, {"102", kMostInt}}}},
       [] {
         EXPECT_EQ(Record().SP, kMost);
         EXPECT_EQ(Record().fairySkillCriMultiplier, 1);
         // The level-up button pays back whatever lies above the level's cost.
         EXPECT_EQ(Heroine().Exp, kMostInt);
       }},
      {"negative balances",
       {{"SP", -5},
        {"Violet", -1},
        {"BP", -3},
        {"BP_MAX", -3},
        {"bagSpace", -1},
        {"TotalOfflineRewardSP", -100},
        {"chestCountList", {{{"group", 1}, {"count", -7}}}},
        {"RankingScores", {-1, -2, -3, -4, -5}},
        {"score", -15},
        {"DicCharacterData", {{"Ilyra", {{"Level", -4}, {"Exp", -9}}}}},
        {"DicItemData", {{std::to_string(kOre), 3}, {"102", -4}}}},
       [] {
         EXPECT_GE(Record().SP, 0);
         EXPECT_GE(Record().Violet, 0);
         EXPECT_GE(Record().BP, 0);
         EXPECT_EQ(Record().GetItemCount(102), 0);
         EXPECT_EQ(Record().bagSpace, 20);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAndKillAMob(c.changes);
    ExpectThePlayersThings();
    c.check();
    // Nor does anything crash or stick later, wherever the player goes.
    Play("monkey 1000");
  }
}

}  // namespace
}  // namespace ilyra
