/*
 * Feeds dialog scripts to the dialog player and checks what they do to the screen, the music, the
 * record and the log. Most tests write a small table in place of the game's own, start the game
 * without a scene, begin one category and then move time and taps on by hand. Progress is read in
 * two ways: the log line written for each row, and the list of categories whose end has been
 * called back. Many checks fall between two moments of a script, so its times and the test's waits
 * must be changed together. The last test needs no running game and reads the cells of a single
 * row.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/render/text.h"
#include "engine/ui/canvas_group.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/sound/sound_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/dialog/dialog_cells.h"
#include "game/story/dialog/dialog_log.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/speech/character_tachie_controller.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

// A row of a made-up script: its word, its arguments, and what the English columns say.
struct Row {
  std::string type;
  std::vector<std::string> values;
  // "0" is how the table writes an empty cell, so a row without a speaker or line is silent, not
  // one that says zero.
  std::string speaker = "0";
  std::string line = "0";
};

// Ids count from 1 through the whole table and don't start again with each category. With two rows
// in the first script, the second script begins at row 3, and that is the number IsOnRow needs.
std::string DialogTableOf(const std::vector<std::pair<std::string, std::vector<Row>>>& scripts) {
  nlohmann::json table = nlohmann::json::object();
  int id = 0;
  for (const auto& [category, rows] : scripts) {
    for (const Row& row : rows) {
      nlohmann::json cells = {{"id", std::to_string(++id)}, {"category", category}, {"type", row.type}, {"note", "0"}};
      // Arguments that a row leaves out become "0". There are six argument cells, so a seventh
      // value in a Row would be dropped without a word.
      for (int n = 0; n < 6; ++n) cells[fmt::format("value{}", n)] = n < std::ssize(row.values) ? row.values[n] : "0";
      for (const char* language : {"english", "japanese", "chinese_cn", "korean", "spanish"}) {
        // The loop variable is a plain character pointer; without the string_view, == would
        // compare addresses instead of letters.
        const bool isEnglish = std::string_view(language) == "english";
        cells[fmt::format("{}_value0", language)] = isEnglish ? row.speaker : "0";
        cells[fmt::format("{}_value1", language)] = isEnglish ? row.line : "0";
      }
      table[std::to_string(id)] = cells;
    }
  }
  return table.dump();
}

class DialogPlayer : public GameTest, public Tracked {
 protected:
  // Spawns a new player from the prefab for each dialog. The end of the dialog adds its category
  // to `finished`, so a test that begins several must clear that list in between, or TapThrough
  // sees the old entry and returns without a tap.
  void Begin(const std::string& category, bool isOPMode = false) {
    auto& player = *SpawnPrefab(DialogManager2::PATH_ASSET).GetComponent<DialogManager2>();
    player.StartDialog(category, {this, [this](const std::string& done) { finished.push_back(done); }}, isOPMode);
  }
  // Taps the dialog on until it ends.
  void TapThrough(double limitSeconds = 120) {
    // Time is counted in game seconds, half a second for each tap, so the default limit allows 240
    // taps. Reaching the limit is no failure here; the caller has to check `finished`.
    for (double waited = 0; finished.empty() && waited < limitSeconds; waited += 0.5) {
      player().Tap({0, 0});
      RunSeconds(0.5);
    }
  }
  // Asks whether the log has the row's line, which tells that the row was reached, not that it is
  // still the current one. The comma after the id keeps row 1 from matching row 10.
  bool IsOnRow(int id) const { return log.Has(fmt::format("currentDialogData: id={},", id)); }

  // The categories that have ended, in that order. Empty means that the dialog begun last is still
  // playing, provided the list was cleared before it.
  std::vector<std::string> finished;
};

TEST_F(DialogPlayer, EveryScriptOfTheGamePlaysToItsEndWithWordsItKnows) {
  StartWithoutScene();
  log.Allow("SetSpriteOrder");  // The word's own reminder to the authors.
  Begin("main_1_1");
  TapThrough();
  std::vector<std::string> categories;
  // LoadedTable gives null for a table that isn't loaded, and the pointer is used unchecked, so
  // this comes after a first dialog has been played. The names are copied so that no iterator into
  // the table is held while the dialogs run.
  for (const auto& [category, rows] : LoadedTable<DialogTable>()->dicTableData) categories.emplace_back(category);
  ASSERT_GE(categories.size(), 10u);
  for (const std::string& category : categories) {
    finished.clear();
    Begin(category);
    TapThrough();
    EXPECT_THAT(finished, ElementsAre(category));
    EXPECT_TRUE(IlyraPlayerData::instance().HasReadStory(category)) << category;
    EXPECT_FALSE(DialogManager2::IsPlaying());
    RunSeconds(0.5);  // The credits close themselves.
    EXPECT_TRUE(UIManager::instance().UiDataList().empty()) << category;
  }
  // This is the message the next test provokes with an unknown word; its absence shows that the
  // player knows every word in the scripts.
  EXPECT_FALSE(log.Has("data.type error"));
}

// An empty word counts as unknown too. Neither bad row waits for a tap: the half-second pause
// after them ends, and the dialog with it, within the one second that is run.
TEST_F(DialogPlayer, AWordThatIsNotKnownIsLoggedAndTheNextRowFollows) {
  AddFile("Table/dialog.json", DialogTableOf({{"x", {{"SHOW_TEXTS"}, {""}, {"WAIT_SECOND", {"0.5"}}}}}));
  StartWithoutScene();
  Begin("x");
  RunSeconds(1);
  EXPECT_EQ(log.TakeErrors(),
            (std::vector<std::string>{"State_Next: data.type error=SHOW_TEXTS", "State_Next: data.type error="}));
  EXPECT_THAT(finished, ElementsAre("x"));
}

TEST_F(DialogPlayer, ACategoryThatIsNotThereEndsAtOnceAndIsNotRead) {
  AddFile("Table/dialog.json", DialogTableOf({{"tests_only", {{"WAIT_SECOND", {"1"}}}}}));
  StartWithoutScene();
  // The second name begins with the name of a category that does exist, so a lookup by prefix
  // would be caught. The end is called back even for a missing category, so whoever waits for the
  // dialog isn't left hanging.
  for (const char* category : {"nowhere", "tests_only_not"}) {
    finished.clear();
    Begin(category);
    RunFrames(3);
    EXPECT_TRUE(log.TakeError(fmt::format("dialogCategory錯誤={}", category)));
    EXPECT_THAT(finished, ElementsAre(category));
    EXPECT_FALSE(IlyraPlayerData::instance().HasReadStory(category));
  }
}

TEST_F(DialogPlayer, TheFirstTapCompletesALineAndTheSecondGoesOn) {
  AddFile("Table/dialog.json",
          DialogTableOf({{"x",
                          {{"SHOW_TEXT", {}, "Pim", "A line long enough to be typed for a good second or two."},
                           {"WAIT_SECOND", {"1"}},
                           {"SHOW_TEXT", {}, "Pim", "Second."},
                           {"SHOW_TEXT", {}, "Pim", "Third."}}}}));
  StartWithoutScene();
  Begin("x");
  RunSeconds(0.3);
  player().Tap({0, 0});
  RunSeconds(0.3);
  EXPECT_FALSE(IsOnRow(2)) << "the first tap only completes the line";
  player().Tap({0, 0});
  RunSeconds(0.3);
  EXPECT_TRUE(IsOnRow(2));
  player().Tap({0, 0});  // Lost: nothing waits for a tap during a pause.
  // Outlasts the one-second pause of row 2 and leaves row 3 time to type, but no tap reaches row 3
  // yet.
  RunSeconds(1.5);
  EXPECT_TRUE(IsOnRow(3));
  EXPECT_FALSE(IsOnRow(4)) << "the second line waits for its own tap";
  // Two taps do whether or not "Second." is fully typed: one completes it if need be, and the
  // other goes on. A tap left over falls on row 4, which has been reached by then.
  player().Tap({0, 0});
  player().Tap({0, 0});
  RunSeconds(0.3);
  EXPECT_TRUE(IsOnRow(4));
}

TEST_F(DialogPlayer, SkippingCompletesTheLineAndEndsAtTheNextTapAsRead) {
  // The rows of "x" are 1 and 2, so the shake is row 3 and the pause after it row 4.
  AddFile("Table/dialog.json", DialogTableOf({{"x",
                                               {{"SHOW_TEXT", {}, "Pim", "A line long enough to be typed for a while."},
                                                {"SHOW_TEXT", {}, "Pim", "Never shown."}}},
                                              {"shaken", {{"SHAKE_CAMERA", {"8", "3"}}, {"WAIT_SECOND", {"5"}}}}}));
  StartWithoutScene();
  Begin("x");
  RunSeconds(0.3);
  Play("tap \"btn_dialog_menu\"\ntap \"btn_skip\"\nwait 0.5");
  EXPECT_TRUE(finished.empty()) << "the skip completes the line being typed";
  player().Tap({0, 0});
  RunSeconds(0.5);
  EXPECT_THAT(finished, ElementsAre("x"));
  EXPECT_FALSE(IsOnRow(2));
  EXPECT_TRUE(IlyraPlayerData::instance().HasReadStory("x"));

  finished.clear();
  Begin("shaken");
  RunSeconds(0.5);
  Play("tap \"btn_dialog_menu\"\ntap \"btn_skip\"");
  // The shake lasts three seconds. About 2.5 have passed after this wait, so the dialog must still
  // be there; one more second goes past the end of the shake.
  RunSeconds(2);
  EXPECT_TRUE(finished.empty()) << "a shake ends before the dialog does";
  RunSeconds(1);
  EXPECT_THAT(finished, ElementsAre("shaken"));
  // The skip drops what follows the shake: the five-second pause is never begun.
  EXPECT_FALSE(IsOnRow(4));
}

TEST_F(DialogPlayer, TheSpeakerTalksWhileTheLineIsTypedAndTheOthersStepBack) {
  StartWithoutScene();
  // The table may be added after the start, but it must be there before the first Begin. In
  // LOAD_TACHIE the place of an argument picks the slot, counted from 0: "ilyra" is argument 1 and
  // stands in pos_1, "pim" is argument 3 and stands in pos_3. SHOW_TEXT names its speaker, the
  // face while talking, and the mouth once the line is complete.
  AddFile("Table/dialog.json",
          DialogTableOf({{"x",
                          {{"LOAD_TACHIE", {"0", "ilyra", "0", "pim"}},
                           {"SHOW_TEXT",
                            {"0", "0", "pim", "eye_smile,mouth_smile_talk", "mouth_smile"},
                            "Pim",
                            "Quite a long line, so that there is time to look at her mouth while it moves."}}}}));
  Begin("x");
  RunSeconds(0.5);
  const auto portrait = [](const char* name) { return Find(name).GetComponent<CharacterTachieController>(); };
  EXPECT_EQ(portrait("pim")->animatorMouth_0->CurrentName(), "mouth_smile_talk");
  EXPECT_EQ(portrait("pim")->animatorEye_0->CurrentName(), "eye_smile");
  EXPECT_EQ(Find("pos_3").SiblingIndex(), 4) << "the speaker is drawn over the others";
  EXPECT_LT(portrait("ilyra")->imageCharacter->color.r, 0.8f);
  EXPECT_EQ(portrait("pim")->imageCharacter->color.r, 1);
  // Completes the line early, which must also stop the talking mouth and put the resting one in
  // its place.
  player().Tap({0, 0});
  RunFrames(2);
  EXPECT_EQ(portrait("pim")->animatorMouth_0->CurrentName(), "mouth_smile");
}

TEST_F(DialogPlayer, APortraitFadesAsAWholeAndItsAnimatedLayersStartAgainFromWhite) {
  StartWithoutScene();
  // The numbers of FADE_OUT are seconds for each slot, and pos_1 has 1. The fade out therefore
  // runs from 0 to 1 s and the fade in from 1 to 2 s; the checks come at about 0.5, 1.1 and 2.1 s.
  AddFile("Table/dialog.json", DialogTableOf({{"x",
                                               {{"LOAD_TACHIE", {"0", "ilyra"}},
                                                {"SET_GREY", {"0", "0.5"}},
                                                {"FADE_OUT", {"0.2", "1", "0", "0.4"}},
                                                {"FADE_IN", {"0", "1,eye_smile,mouth_smile"}},
                                                {"WAIT_SECOND", {"5"}}}}}));
  Begin("x");
  RunSeconds(0.5);
  const auto& portrait = *Find("ilyra").GetComponent<CharacterTachieController>();
  const CanvasGroup& slot = *Find("pos_1").GetComponent<CanvasGroup>();
  EXPECT_EQ(portrait.imageCharacter->color.r, 1) << "no longer grey";
  EXPECT_NEAR(portrait.imageCharacter->color.a, 0.5f, 0.1f);
  EXPECT_NEAR(slot.alpha, 0.5f, 0.1f);
  // At half a second the slots with 0.2 and 0.4 s are already through, yet the row holds on for
  // the one with 1 s.
  EXPECT_FALSE(IsOnRow(4)) << "the longest time counts";
  RunSeconds(0.6);
  EXPECT_TRUE(IsOnRow(4));
  EXPECT_EQ(portrait.animatorEye_0->CurrentName(), "eye_smile");
  EXPECT_GT(portrait.imageCharacter->color.a, 0.15f);
  EXPECT_LT(portrait.imageCharacter->color.a, 0.5f);
  RunSeconds(1);
  EXPECT_TRUE(IsOnRow(5));
  EXPECT_EQ(portrait.imageCharacter->color.a, 1);
  EXPECT_EQ(slot.alpha, 1);
}

TEST_F(DialogPlayer, EveryBackgroundFadesOutTogether) {
  StartWithoutScene();
  AddFile("Table/dialog.json", DialogTableOf({{"x",
                                               {{"LOAD_BG", {"bg_forest", "0"}},
                                                {"LOAD_BG", {"bg_frost", "0"}},
                                                {"FADEOUT_BG", {"1"}},
                                                {"WAIT_SECOND", {"5"}}}}}));
  Begin("x");
  RunSeconds(0.5);
  for (const char* name : {"bg_forest", "bg_frost"}) {
    EXPECT_NEAR(Find(name).GetComponent<CanvasGroup>()->alpha, 0.5f, 0.15f) << name;
  }
  // Now 1.2 s have passed. Two fades of one second run one after the other would need 2 s, so
  // reaching row 4 proves that they ran side by side.
  RunSeconds(0.7);
  EXPECT_TRUE(IsOnRow(4));
}

TEST_F(DialogPlayer, TheLogListsWhatWasSaidUpToNowWithTheCurrentLineMarked) {
  AddFile("Table/dialog.json", DialogTableOf({{"x",
                                               {{"SHOW_TEXT", {}, "Pim", "One."},
                                                {"SHOW_TEXT_CR", {"0", "0", "20"}, "0", "Narration is not logged."},
                                                {"SHOW_TEXT_BLACK", {}, "Voice", "Two."},
                                                {"SHOW_TEXT", {}, "0", "0"},
                                                {"SHOW_TEXT", {}, "Pim", "Three."}}}}));
  StartWithoutScene();
  Begin("x");
  // Half a second is enough to type each of these short lines, so one tap moves on by one row:
  // four taps lead from row 1 to row 5.
  for (int i = 0; i < 4; ++i) {
    RunSeconds(0.5);
    player().Tap({0, 0});
  }
  RunSeconds(0.5);
  Play("tap \"btn_dialog_menu\"\ntap \"btn_log\"\nwait 0.3");
  std::vector<std::string> shown;
  for (const DialogUItem* entry : Object::FindAllComponents<DialogUItem>()) {
    const auto texts = entry->object().GetComponentsInChildren<Text>();
    // Relies on the order of the texts in the entry: the speaker first, the line second. The last
    // word tells whether the line is white, and the current line is the one that isn't.
    shown.push_back(fmt::format("{} {} {}", entry->dialogStep, texts[0]->text, texts[1]->color == palette::kWhite));
  }
  // Steps count from 0 while ids count from 1, so row 5 is step 4. Step 1 is missing as narration
  // and step 3 because it has neither speaker nor line.
  EXPECT_THAT(shown, ElementsAre("0 Pim true", "2 Voice true", "4 Pim false"));
  Play("tap on \"DialogManager2.OnClickLogBtn\"");
  EXPECT_TRUE(Object::FindAllComponents<DialogUItem>().empty()) << "the log closes again";
}

TEST_F(DialogPlayer, TheBackKeyIsIgnoredWhileADialogPlays) {
  AddFile("Table/dialog.json", DialogTableOf({{"x", {{"WAIT_SECOND", {"2"}}}}}));
  StartWithoutScene();
  OpenInfoDialog({.title = "Still here?"});
  RunSeconds(0.5);
  Begin("x");
  RunSeconds(0.5);
  Play("back\nwait 0.5");
  // About one second into a pause of two, the info dialog below must still be open. The next two
  // seconds let the pause run out, and then the same key closes it.
  EXPECT_EQ(UIManager::instance().UiDataList().size(), 1u);
  RunSeconds(2);
  Play("back\nwait 0.5");
  EXPECT_TRUE(UIManager::instance().UiDataList().empty());
}

TEST_F(DialogPlayer, TheMusicComesBackAfterADialogThatChangedItTwice) {
  AddFile("Table/dialog.json",
          DialogTableOf({{"x", {{"SET_BGM", {"bgm_story", "0.5"}}, {"SET_BGM", {"bgm_story_sad", "0.5"}}}},
                         {"reverted", {{"SET_BGM", {"bgm_story", "0.5"}}, {"REVERT_BGM", {"0.5"}}, {"REVERT_BGM"}}}}));
  StartWithoutScene();
  const struct {
    const char* category;
    bool isOPMode;
    std::string after;
  } cases[] = {{"x", false, "bgm_home"}, {"reverted", false, "bgm_home"}, {"x", true, ""}};
  // After two changes the music from before the first one returns, not "bgm_story", which the
  // second change replaced. A second REVERT_BGM with nothing more to undo does no harm to that. In
  // OP mode the music isn't brought back and nothing is left playing.
  for (const auto& c : cases) {
    SoundManager::instance().PlayBgm("bgm_home", 0, false);
    RunSeconds(0.5);
    Begin(c.category, c.isOPMode);
    RunSeconds(0.5);
    EXPECT_EQ(SoundManager::instance().CurrentPlayingBGM(), c.after) << c.category;
  }
}

// The battle behind a dialog stops being drawn once the dialog covers it, and is drawn again once the dialog has gone:
// a fade of the dialog goes into the dark, not into the battle. A dialog that leads out of the battle leaves it dark.
TEST_F(DialogPlayer, TheBattleCamerasGoAfterTwoSecondsAndComeBackWhenTheDialogHasGoneNotWhenItFades) {
  // "faded" lasts 4.5 s: 2.5 of waiting, 1 of fading and 1 of waiting in the dark. So the samples
  // at 3 and 4 s both fall before its end. "short" is over after 1 s, before the two seconds at
  // which the cameras go.
  AddFile("Table/dialog.json",
          DialogTableOf({{"faded", {{"WAIT_SECOND", {"2.5"}}, {"FADEOUT_DIALOG", {"1"}}, {"WAIT_SECOND", {"1"}}}},
                         {"short", {{"WAIT_SECOND", {"1"}}}}}));
  StartWithoutScene();
  const struct {
    const char* category;
    bool isOPMode;
    // At 1 s, 3 s (halfway through the fade), 4 s (after the fade), and once the dialog has gone.
    bool shown[4];
  } cases[] = {
      {"faded", false, {true, false, false, true}},
      {"faded", true, {true, false, false, false}},
      {"short", false, {true, true, true, true}},
  };
  for (const auto& c : cases) {
    finished.clear();
    // Each case needs a new camera, since the one of the case that leads out of the battle stays
    // switched off.
    const Object& camera = Spawn(R"(<Object name="camera" tag="BattleCamera"/>)");
    Begin(c.category, c.isOPMode);
    bool shown[4];
    // Waits between samples, not moments: 1, then 1 + 2 = 3, then 3 + 1 = 4 s.
    const double steps[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
      RunSeconds(steps[i]);
      shown[i] = camera.IsActive();
    }
    // The last sample counts only after the end has been called back; for "short" that is already
    // so, and this returns at once.
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }, 5));
    shown[3] = camera.IsActive();
    EXPECT_THAT(shown, testing::ElementsAreArray(c.shown)) << c.category << (c.isOPMode ? " leading out" : "");
  }
}

}  // namespace

// Traditional Chinese reads the columns without a prefix. A "0" becomes an empty text and doesn't
// fall back to another language: the Japanese line stays empty although others have one. A
// backslash and n written in a cell come out as a real line break.
TEST(DialogCells, EachLanguageReadsItsOwnColumnsForTheSpeakerAndTheLine) {
  DialogData row{.value0 = "皮姆",
                 .value1 = "一\\n二",
                 .english_value0 = "Pim",
                 .english_value1 = "One\\ntwo",
                 .japanese_value0 = "ピム",
                 .japanese_value1 = "0",
                 .chinese_cn_value0 = "皮姆cn",
                 .chinese_cn_value1 = "一cn",
                 .korean_value0 = "0",
                 .korean_value1 = "하나",
                 .spanish_value0 = "Pim (es)",
                 .spanish_value1 = "Uno"};
  const struct {
    Language language;
    const char *speaker, *line;
  } cases[] = {{Language::Chinese_TW, "皮姆", "一\n二"}, {Language::Chinese_CN, "皮姆cn", "一cn"},
               {Language::Japanese, "ピム", ""},         {Language::English, "Pim", "One\ntwo"},
               {Language::Korean, "", "하나"},           {Language::Spanish, "Pim (es)", "Uno"}};
  for (const auto& c : cases) {
    EXPECT_EQ(cell::Speaker(row, c.language), c.speaker) << EnumName(c.language);
    EXPECT_EQ(cell::Line(row, c.language), c.line) << EnumName(c.language);
  }
}

}  // namespace ilyra
