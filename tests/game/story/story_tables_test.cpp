/*
 * Checks how the tutorial, section and story tables turn JSON rows into data and what their
 * lookups return. Tests that need special rows add a file before the game starts; the others read
 * the game's own tables. The tutorial table can be used right after the start, while the section
 * and story tables are first requested through a coroutine that Load waits for. Read stories and
 * character levels come from IlyraPlayerData and still change the answers after a table is loaded.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/data/table_catalog.h"
#include "game/data/tables/section_table.h"
#include "game/data/tables/story_table.h"
#include "game/data/tables/tutorial_table.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StoryTables : public GameTest, public Tracked {
 protected:
  // Starts LoadInto as a routine and runs the game, for up to 5 seconds, until the routine has
  // stored the table in the local pointer.
  template <class T>
  const T& Load() {
    const T* table = nullptr;
    StartRoutine(LoadInto(&table));
    EXPECT_TRUE(RunUntil([&table] { return table != nullptr; }, 5));
    return *table;
  }
  // Writes to `out` only after EnsureLoaded has finished, so a pointer that is no longer null
  // means a loaded table.
  template <class T>
  Routine LoadInto(const T** out) {
    co_await TableManager::instance().EnsureLoaded<T>();
    *out = LoadedTable<T>();
  }
  static std::vector<std::string> Ids(const StoryTable::Rows& rows) {
    std::vector<std::string> ids;
    for (const StoryData* row : rows) ids.push_back(row->id);
    return ids;
  }
};

TEST_F(StoryTables, TutorialRowsKeepTheirOrderAndTheLastOfAnIdWins) {
  // Id 2001 comes twice with different targets, which shows both the order of the rows and the
  // winner of a duplicate.
  AddFile("Table/tutorial.json", R"({
    "a": {"id": "2001", "targetname": "", "arrow": "up", "arrowPosition": "0;490", "windowPosition": "-120;300",
          "text": "TUTO_2001"},
    "b": {"id": "1001", "targetname": "x", "arrow": "none", "arrowPosition": "1;2", "windowPosition": "3;4",
          "text": "TUTO_1001"},
    "c": {"id": "2001", "targetname": "y", "arrow": "left", "arrowPosition": "5;6", "windowPosition": "-120;300",
          "text": "TUTO_2001"}})");
  StartWithoutScene();
  const auto& table = *LoadedTable<TutorialTable>();
  // Both rows with the same id stay in the list; only the lookup by id settles on one of them.
  ASSERT_EQ(table.listTableData.size(), 3u);
  // The rows keep the order of the file. Sorted by id, 1001 would be at index 0.
  EXPECT_EQ(table.listTableData[1]->id, 1001);
  EXPECT_EQ(FindRow<TutorialTable>(2001)->targetname, "y");
  // The text "-120;300" is split at the semicolon into x and y.
  EXPECT_EQ(FindRow<TutorialTable>(2001)->windowsPosition, Vec2(-120, 300));
  EXPECT_EQ(FindRow<TutorialTable>(2001)->arrow, TutorialTable::ArrowType::left);
}

TEST_F(StoryTables, EveryTutorialStepHasARowThatSaysSomething) {
  StartWithoutScene();
  for (const EnumMember& step : EnumMembers<TUTORIAL_STEP>()) {
    // The member with value 0 is not required to have a row.
    if (step.value == 0) continue;
    const TutorialData* row = FindRow<TutorialTable>(step.value);
    ASSERT_TRUE(row) << step.name;
    // A text that still begins with TUTO_ is an id for which no text was found.
    EXPECT_FALSE(row->text.empty() || row->text.starts_with("TUTO_")) << step.name;
  }
}

TEST_F(StoryTables, ATutorialSpeaksTheLanguageChosenSinceTheLastOne) {
  StartWithoutScene();
  StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::PROGRESS));
  RunSeconds(1);
  // The localized text holds a backslash and an n as two characters, while the screen shows a real
  // line break, so the expected text is converted first.
  EXPECT_THAT(player().Look().Texts(), Contains(ReplaceAll(L("TUTO_2001"), "\\n", "\n")));
  // PROGRESS is over after these 4 seconds in all, so its overlay doesn't get in the way of the
  // next start.
  RunSeconds(3);

  LocalizationManager::instance().SetLanguage(Language::Spanish);
  // The rows hold texts that were already looked up, so the localized tables are loaded again
  // after the switch.
  for (const TableType& table : LocalizedTables()) StartRoutine(TableManager::instance().StartReloadTable(table));
  RunSeconds(1);
  StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::BOSS_BATTLE));
  RunSeconds(1);
  // Written out instead of looked up, so that a language that never changed can't match itself.
  EXPECT_THAT(player().Look().Texts(), Contains("¡Un jefe! Este sí devuelve\nlos golpes. Vigila tus HP."));
}

TEST_F(StoryTables, ThePartnersSectionsLookTheirTitlesUpAndTheMainStoryKeepsItsOwn) {
  AddFile("Table/section.json", R"({
    "1": {"id": "1", "dialog": "a", "chapterId": "1", "title": "1-1", "name": "WORLD_ILYRA", "reqType": "read",
          "reqId": "-1", "reqValue": "0", "unlockText": "WORLD_PIM"},
    "2": {"id": "2", "dialog": "b", "chapterId": "8", "title": "WORLD_VERINDRA", "name": "WORLD_ILYRA",
          "reqType": "partnerId", "reqId": "701", "reqValue": "2", "unlockText": "WORLD_PIM"},
    "3": {"id": "3", "dialog": "c", "chapterId": "8", "title": "NO_SUCH_TEXT", "name": "WORLD_ILYRA",
          "reqType": "partnerId", "reqId": "701", "reqValue": "3", "unlockText": "WORLD_PIM"}})");
  StartWithoutScene();
  const auto& sections = Load<SectionTable>();
  std::vector<std::string> titles;
  for (const SectionData* row : sections.listTableData) titles.push_back(row->title);
  // The main row keeps "1-1" although it is no text id, WORLD_VERINDRA is looked up, and an id
  // without a text is shown as it is.
  EXPECT_THAT(titles, ElementsAre("1-1", L("WORLD_VERINDRA"), "NO_SUCH_TEXT"));
  EXPECT_EQ(sections.GetSectionDataList(8).size(), 2u);
}

TEST_F(StoryTables, TheOlderStoryTableFindsChaptersAndTheNextStoryToRead) {
  // The number after main_ is the chapter, so main_2_a and main_2_b both belong to chapter 2
  // although darro_1 stands between them.
  AddFile("Table/story.json", R"({
    "1": {"id": "main_1_a", "name": "", "description": "", "lock_type": "ilyra_level", "lock_value": "1",
          "icon": "", "reward": ""},
    "2": {"id": "main_2_a", "name": "", "description": "", "lock_type": "ilyra_level", "lock_value": "50",
          "icon": "", "reward": ""},
    "3": {"id": "darro_1", "name": "", "description": "", "lock_type": "darro_level", "lock_value": "30",
          "icon": "", "reward": ""},
    "4": {"id": "main_2_b", "name": "", "description": "", "lock_type": "ilyra_level", "lock_value": "1",
          "icon": "", "reward": ""},
    "5": {"id": "darro_2", "name": "", "description": "", "lock_type": "darro_level", "lock_value": "1",
          "icon": "", "reward": ""}})");
  StartWithoutScene();
  const auto& stories = Load<StoryTable>();
  EXPECT_THAT(Ids(stories.GetMainStory(2)), ElementsAre("main_2_a", "main_2_b"));
  // NONE does not narrow the side stories to one character, but main stories are still left out.
  EXPECT_THAT(Ids(stories.GetSubStory(CharacterID::NONE)), ElementsAre("darro_1", "darro_2"));

  // With main_1_a read, main_2_a is the next unread one. It needs level 50 and is returned as
  // locked; it is not passed over for main_2_b, which needs only level 1.
  IlyraPlayerData::instance().AddListReadedStoryID("main_1_a");
  const StoryData* next = stories.GetLastMainStory();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->id, "main_2_a");
  EXPECT_TRUE(next->isLock);

  // Side stories are chosen differently: at level 5, darro_1 with its level 30 is skipped and
  // darro_2 with level 1 is returned.
  IlyraPlayerData::instance().GetCharacterData(CharacterID::Darro)->Level = 5;
  const StoryData* side = stories.GetLastSubStory(CharacterID::Darro);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->id, "darro_2") << "a story above the level is passed over";
}

}  // namespace
}  // namespace ilyra
