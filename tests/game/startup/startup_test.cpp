#include <gmock/gmock.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "game/framework/scenes/scene_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Startup : public GameTest {
 protected:
  Startup() {
    AddFile("Scenes/Battle.xml", R"(<Object name="Battle"/>)");
    AddFile("Scenes/HomeTop.xml", R"(<Object name="HomeTop"/>)");
  }

  // Plays from the logo until the first scene after start-up has loaded, and gives the percent texts seen on the way.
  std::vector<std::string> Boot() {
    Start();
    std::vector<std::string> percents;
    const bool hasArrived = RunUntil(
        [&] {
          for (const std::string& text : player().Look().Texts()) {
            if (text.ends_with('%') && (percents.empty() || percents.back() != text)) percents.push_back(text);
          }
          return !SceneManager::instance().CurrentSceneName().empty();
        },
        30);
    EXPECT_TRUE(hasArrived);
    RunFrames(1);
    return percents;
  }

  nlohmann::json SavedRecord() const {
    return nlohmann::json::parse(headless.common.files.Read("game.sav").value_or("null"));
  }
  void GivenSave(nlohmann::json changes) {
    nlohmann::json record = SavedRecord().is_object() ? SavedRecord() : nlohmann::json::object();
    record.update(changes);
    record["version"] = 1;
    headless.common.files.Replace("game.sav", record.dump());
  }
};

TEST_F(Startup, AFirstStartFillsTheBarTableByTableAndGoesToTheBattleWithAFreshSave) {
  const std::vector<std::string> percents = Boot();
  ASSERT_GE(percents.size(), 3u);
  EXPECT_THAT(std::vector(percents.end() - 2, percents.end()), ElementsAre("90%", "100%"));
  EXPECT_TRUE(std::ranges::is_sorted(percents, {}, [](const std::string& text) { return std::stoi(text); }));
  EXPECT_EQ(SceneManager::instance().CurrentSceneName(), "Battle");

  const nlohmann::json saved = SavedRecord();
  EXPECT_EQ(saved["version"], 1);
  EXPECT_EQ(saved["BP"], 5);
  EXPECT_EQ(saved["CurrentAreaID"], 1);
  EXPECT_EQ(saved["DicCharacterData"].size(), 6u);
}

// The two clips are the logo's own: the effect volume of the settings is not theirs.
TEST_F(Startup, TheLogoPlaysEachOfItsClipsOnceOnItsOwnSource) {
  headless.common.settings.SetFloat(SoundManager::KEY_VOLUME_SOUND, 0.2f);
  Start();
  ASSERT_TRUE(RunUntil([&] { return Asked("sound logo").size() == 2; }, 5));
  EXPECT_FLOAT_EQ(Find<AudioSource>("Logo").GetVolume(), 1);
  RunSeconds(2);
  EXPECT_THAT(Asked("sound logo"), ElementsAre("sound logo_1", "sound logo_2"));
}

// A player left inside a realm, god realm or trial comes home to the last ordinary area; one who has not yet played the
// prologue goes to the battle wherever the record says.
TEST_F(Startup, OnlyAPlayerPastThePrologueIsTakenOutOfARealmOrTrial) {
  constexpr int kRealmArea = 1010, kGodRealmArea = 2010, kTrialArea = 3110, kOrdinaryArea = 7;
  constexpr int64_t kFarFuture = 4'000'000'000;
  const nlohmann::json kFoundRealms = {1, 2, 3};
  const struct {
    bool isClearPrologue;
    int area;
    const char* scene;
    int areaAfter;
  } cases[] = {{true, kRealmArea, "HomeTop", kOrdinaryArea},
               {true, kGodRealmArea, "HomeTop", kOrdinaryArea},
               {true, kTrialArea, "HomeTop", kOrdinaryArea},
               {true, 8, "HomeTop", 8},
               {false, kRealmArea, "Battle", kRealmArea}};
  for (const auto& c : cases) {
    GivenSave({{"isClearPrologue", c.isClearPrologue},
               {"CurrentAreaID", c.area},
               {"LastAreaID", kOrdinaryArea},
               {"LastAreaProgress", 40},
               {"ListRealmId", kFoundRealms},
               {"ListRealmRemainTime", {kFarFuture, kFarFuture, kFarFuture}},
               {"SelectRealmIdx", 2},
               {"SelectGodRealmIdx", 1}});
    Boot();
    EXPECT_EQ(SceneManager::instance().CurrentSceneName(), c.scene) << c.area;
    const nlohmann::json saved = SavedRecord();
    const bool isReset = c.areaAfter != c.area;
    EXPECT_EQ(saved["CurrentAreaID"], c.areaAfter) << c.area;
    EXPECT_EQ(saved["LastAreaProgress"], isReset ? 0 : 40) << c.area;
    EXPECT_EQ(saved["SelectRealmIdx"], isReset ? -1 : 2) << c.area;
    EXPECT_EQ(saved["SelectGodRealmIdx"], isReset ? -1 : 1) << c.area;
  }
}

// Without its texts, its logo sound, its loading screen or its realm table the game still starts; a realm area that no
// table knows is an ordinary one.
TEST_F(Startup, WhatFailsToLoadHoldsNothingUp) {
  AddFile("Table/localization.json", "{");
  AddFile("Table/realm.json", "[]");
  AddFile("SoundFX/logo_1.ogg", "not a sound");
  AddFile("UI/ui_firstloading.xml", "<Object");
  GivenSave({{"isClearPrologue", true}, {"CurrentAreaID", 1010}, {"LastAreaID", 7}});
  Boot();
  EXPECT_EQ(SceneManager::instance().CurrentSceneName(), "HomeTop");
  EXPECT_EQ(SavedRecord()["CurrentAreaID"], 1010);
  EXPECT_THAT(log.TakeErrors(), IsSupersetOf({testing::HasSubstr("localization"), testing::HasSubstr("realm"),
                                              testing::HasSubstr("ui_firstloading")}));
}

TEST_F(Startup, ABrokenHomeSceneIsToldAndLeadsToTheBattleInsteadOfAnEndlessLoadingScreen) {
  log.Allow("Scenes/HomeTop.xml:1");
  log.Allow("There is no scene named \"HomeTop\"");
  AddFile("Scenes/HomeTop.xml", "<Object name=");
  GivenSave({{"isClearPrologue", true}});
  Start();
  Play("until ready text \"To battle\" 30");
  Play("expect text \"This part of the game couldn't be loaded.\"");
  EXPECT_FALSE(SceneManager::instance().IsCovered());
  Play("tap text \"To battle\"");
  EXPECT_TRUE(RunUntil([] { return SceneManager::instance().CurrentSceneName() == "Battle"; }, 10));
}

// Quitting is one of the answers, and on a full disk it loses the latest progress.
TEST_F(Startup, TheWayOutOfABrokenSceneWarnsWhileTheRecordCantBeSaved) {
  log.Allow("Scenes/HomeTop.xml:1");
  log.Allow("There is no scene named \"HomeTop\"");
  log.Allow("Can't write");
  log.Allow("could not be written");
  AddFile("Scenes/HomeTop.xml", "<Object name=");
  GivenSave({{"isClearPrologue", true}});
  headless.FailWrites(ENOSPC);
  Start();
  Play(
      "until ready text \"To battle\" 30\n"
      "expect text \"You can go on to battle, or quit the game.\\nYour latest progress isn't saved: the last save "
      "failed.\"");
}

TEST_F(Startup, WhenTheSceneOfferedInsteadIsBrokenTooOnlyQuittingIsLeft) {
  log.Allow("Scenes/HomeTop.xml:1");
  log.Allow("Scenes/Battle.xml:1");
  log.Allow("There is no scene named");
  AddFile("Scenes/HomeTop.xml", "<Object name=");
  AddFile("Scenes/Battle.xml", "<Object name=");
  GivenSave({{"isClearPrologue", true}});
  Start();
  Play("until ready text \"To battle\" 30\ntap text \"To battle\"\nuntil ready text \"Quit\" 10");
  Play("expect no text \"To battle\"");
  // The back key brings the question back rather than leaving nothing to tap.
  Play("back\nwait 1\ntap text \"Quit\"\nwait 1");
  EXPECT_TRUE(player().HasQuit());
}

// The boot loads the tables, so there is no scene to offer instead of it; its question waits for the texts it speaks.
TEST_F(Startup, ABrokenBootSceneIsToldInWordsAndLeavesOnlyQuitting) {
  log.Allow("Scenes/Bootup.xml:1");
  log.Allow("There is no scene named \"Bootup\"");
  AddFile("Scenes/Bootup.xml", "<Object name=");
  Start();
  Play("until ready text \"Quit\" 30\nexpect text \"The game has to close.\"\nexpect no text \"Home\"");
  Play("back\nwait 1\ntap text \"Quit\"\nwait 1");
  EXPECT_TRUE(player().HasQuit());
}

}  // namespace
}  // namespace ilyra
