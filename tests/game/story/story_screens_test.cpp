/*
 * Drives the story review, movie and end popup screens with played taps and simulated time, then
 * compares the open screens, the sounds and movies asked for, and the logged errors. Most tests
 * open a screen through UIManager with a setup callback and run about half a second before they
 * tap anything, because screens take time to load. What the player has read and which partners are
 * owned lives in the IlyraPlayerData singleton, so a test sets it before the screen that depends
 * on it opens.
 */
#include <gmock/gmock.h>

#include "engine/host/host.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/story/dialog/dialog_manager2.h"
#include "game/story/replay/chapter_progress.h"
#include "game/story/replay/end_popup_ui.h"
#include "game/story/replay/movie_player_ui.h"
#include "game/story/replay/story_review_ui.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

class StoryScreens : public GameTest, public Tracked {
 protected:
  StoryScreens() { StartWithoutScene(); }

  IlyraPlayerData& Player() { return IlyraPlayerData::instance(); }
  // Keeps the order of the manager's list and marks screens that are listed but inactive, so a
  // test can tell a hidden screen from a closed one.
  std::vector<std::string> OpenScreens() const {
    std::vector<std::string> names;
    for (const IlyraUIBase* screen : UIManager::instance().UiDataList()) {
      names.push_back(screen->object().IsActive() ? screen->object().name : screen->object().name + " (hidden)");
    }
    return names;
  }

  // Written by the movie's callback, so it stays empty if that never runs.
  std::string heard;
};

TEST_F(StoryScreens, AChapterOpensBySectionsReadOrByThePartnersRank) {
  // A deque, because the row lists hold pointers to its elements. Growing a deque at its end
  // leaves them valid, while a vector could move them.
  std::deque<SectionData> rows;
  // Builds the rows of one chapter. Each cell is a dialog id and the rank asked of partner 701;
  // the main tab goes by the first, the sub tab by the second.
  const auto sections = [&rows](std::vector<std::pair<const char*, int>> cells) {
    SectionTable::Rows list;
    for (const auto& [dialog, rank] : cells)
      list.push_back(&rows.emplace_back(SectionData{.dialog = dialog, .reqId = 701, .reqValue = rank}));
    return list;
  };
  Player().AddListReadedStoryID("read");
  const struct {
    ChapterTab tab;
    SectionTable::Rows rows;
    int partnerRank;  // 0: not owned.
    // Bit i is set while section i is locked: unread, read, unread gives 0b101 and one open
    // section.
    uint64_t lockState;
    int openCount;
  } cases[] = {
      {ChapterTab::main, sections({{"unread", 0}, {"read", 0}, {"unread", 0}}), 0, 0b101, 1},
      {ChapterTab::main, sections({{"unread", 0}}), 0, 0b1, 0},
      {ChapterTab::sub, sections({{"a", 1}, {"b", 3}, {"c", 5}}), 3, 0b100, 2},
      {ChapterTab::sub, sections({{"a", 1}, {"b", 3}}), 0, 0b11, 0},
      {ChapterTab::sub, {}, 3, 0, 0},
  };
  for (const auto& c : cases) {
    Player().ListPartnerData.clear();
    if (c.partnerRank > 0) Player().ListPartnerData.push_back({.id = 701, .rank = c.partnerRank});
    const ChapterProgress progress = ChapterProgress::Of(c.tab, c.rows);
    EXPECT_EQ(progress.lockState, c.lockState);
    EXPECT_EQ(progress.openCount, c.openCount);
  }

  // Forty rows with only the last one read. Bit 39 does not fit in 32 bits, so the mask has to be
  // built and tested in 64.
  std::vector<std::pair<const char*, int>> forty(40, {"unread", 0});
  forty[39] = {"read", 0};
  const ChapterProgress long_ = ChapterProgress::Of(ChapterTab::main, sections(forty));
  EXPECT_FALSE(ChapterProgress::IsLocked(long_.lockState, 39));
  EXPECT_TRUE(ChapterProgress::IsLocked(long_.lockState, 38));
  // Index 64 lies past the last bit of the mask and counts as locked.
  EXPECT_TRUE(ChapterProgress::IsLocked(long_.lockState, 64));
}

TEST_F(StoryScreens, AReplayHidesTheScreensForItsDialogAndBringsThemBack) {
  // This one read scene opens chapter 1, while chapter 2 has none and stays closed.
  Player().AddListReadedStoryID("main_1_2");
  UIManager::instance().OpenUI<StoryReviewUI>(StoryReviewUI::PATH_ASSET,
                                              {this, [](StoryReviewUI* ui) { ui->Setup(ChapterTable::Tab::main); }});
  RunSeconds(0.5);
  Play("tap \"chapter_2\"\nwait 0.5");
  EXPECT_THAT(OpenScreens(), ElementsAre("ui_story_review")) << "a chapter without a read scene is deaf";

  Play("tap \"chapter_1\"\nwait 0.5");
  const SectionTable::Rows scenes = LoadedTable<SectionTable>()->GetSectionDataList(1);
  ASSERT_EQ(scenes.size(), 3u);
  // An open chapter does not open all its scenes: the first is unread, so its button is there but
  // can't be pressed.
  EXPECT_FALSE(Find(fmt::format("section_{}", scenes[0]->id)).GetComponent<Button>()->interactable);
  Play(fmt::format("tap \"section_{}\"\ntap \"section_{}\"", scenes[1]->id, scenes[1]->id));
  RunSeconds(0.5);
  // Both screens stay in the list while the dialog plays and are only made inactive, so they can
  // come back in the same order afterwards.
  EXPECT_THAT(OpenScreens(), ElementsAre("ui_story_review (hidden)", "ui_story_review_sub (hidden)"));
  EXPECT_THAT(Asked("sound btn_open"), ElementsAre("sound btn_open")) << "the second tap came while it loaded";
  EXPECT_TRUE(DialogManager2::IsPlaying());

  // Taps the dialog through to its end. The cap of 200 taps keeps a dialog that never finishes
  // from hanging the test; the screens would then still be hidden and the next check would fail.
  for (int taps = 0; DialogManager2::IsPlaying() && taps < 200; ++taps) {
    player().Tap({0, 0});
    RunSeconds(0.4);
  }
  RunSeconds(0.5);
  EXPECT_THAT(OpenScreens(), ElementsAre("ui_story_review", "ui_story_review_sub"));
  Play(fmt::format("tap \"section_{}\"\nwait 0.5", scenes[1]->id));
  EXPECT_TRUE(DialogManager2::IsPlaying()) << "the scene can be watched once more";
}

// Replaces the layout of the section list with a bare object that has no components, so that
// opening it fails. It is a fixture of its own because StoryScreens starts the game in its
// constructor, and here the file is put in place before the start.
class BrokenSectionList : public GameTest, public Tracked {
 protected:
  BrokenSectionList() {
    AddFile("UI/ui_story_review_sub.xml", R"(<Object name="ui_story_review_sub"/>)");
    StartWithoutScene();
  }
};

TEST_F(BrokenSectionList, ABannerAnswersAgainWhenItsListFailedToOpen) {
  IlyraPlayerData::instance().AddListReadedStoryID("main_1_1");
  UIManager::instance().OpenUI<StoryReviewUI>(StoryReviewUI::PATH_ASSET,
                                              {this, [](StoryReviewUI* ui) { ui->Setup(ChapterTable::Tab::main); }});
  RunSeconds(0.5);
  // The second tap does something only if the failed opening gave the banner its input back. A
  // banner that stayed deaf would leave two errors, not four.
  Play("tap \"chapter_1\"\nwait 0.5\ntap \"chapter_1\"\nwait 0.5");
  EXPECT_EQ(log.TakeErrors().size(), 4u) << "two attempts, each with the loader's error and the screen manager's";
}

TEST_F(StoryScreens, APartnersChaptersOpenWithItsRankOnTheSecondTab) {
  // Rank 2 is enough for the first partner chapter but not for the other two.
  Player().ListPartnerData.push_back({.id = 701, .rank = 2});
  UIManager::instance().OpenUI<StoryReviewUI>(StoryReviewUI::PATH_ASSET,
                                              {this, [](StoryReviewUI* ui) { ui->Setup(ChapterTable::Tab::main); }});
  RunSeconds(0.5);
  // Leaves the main tab, which the setup chose, for the partners' tab.
  Play("tap on \"StoryReviewUI.OnClickTagBtn\"\nwait 0.5");
  std::vector<std::string> banners;
  for (const ChapterData* chapter : LoadedTable<ChapterTable>()->GetChapterDataList(ChapterTab::sub)) {
    const Object& banner = Find(fmt::format("chapter_{}", chapter->id));
    // Reads what the player sees, the banner's locked child, and not the computed progress.
    banners.push_back(banner.Find("locked")->IsActive() ? "locked" : "open");
  }
  EXPECT_THAT(banners, ElementsAre("open", "locked", "locked"));
}

TEST_F(StoryScreens, TheMovieScreenPlaysTheMovieAndCallsBackBeforeItCloses) {
  // The callback records the orientation, so it starts from a known value.
  headless.device.SetOrientation(ScreenOrientation::Landscape);
  UIManager::instance().OpenUI<MoviePlayerUI>(
      MoviePlayerUI::PATH_ASSET,
      {this,
       [this](MoviePlayerUI* movie) {
         movie->Setup({this, [this] {
                         // Counts the open screens at the moment of the call: 1 means that the
                         // movie screen has not closed yet.
                         heard = fmt::format("{} with {}", EnumName(headless.device.GetOrientation()),
                                             OpenScreens().size());
                       }});
       }},
      TransferEffect::NONE);
  // Brackets the start of the movie: not asked for after 3.5 seconds, asked for by 4.5.
  RunSeconds(3.5);
  EXPECT_TRUE(Asked("movie").empty());
  RunSeconds(1);
  EXPECT_THAT(Asked("movie"), ElementsAre("movie Thalven_Determination_1minver"));
  // By 7.5 seconds the callback has run, and by 8 the screen has left the list.
  RunSeconds(3);
  EXPECT_EQ(heard, "Landscape with 1");
  RunSeconds(0.5);
  EXPECT_TRUE(OpenScreens().empty());
}

TEST_F(StoryScreens, AMovieThatIsNotThereIsLoggedAndSkipped) {
  Spawn(R"(<Object><MoviePlayer streamingAssetsVideoPath="/Video/lost.mp4"/></Object>)");
  RunFrames(2);
  // The missing file is noticed before playback: the log names it and no movie is asked for.
  SendEvent(EventID::PlayOpeningMovie);
  EXPECT_TRUE(log.TakeError("/Video/lost.mp4 is skipped"));
  EXPECT_TRUE(Asked("movie").empty());
}

TEST_F(StoryScreens, TheEndPopupTurnsItsPageAndThenCloses) {
  UIManager::instance().OpenUI<EndPopupUI>(
      EndPopupUI::PATH_ASSET, {this, [](EndPopupUI* popup) { popup->Setup(EndPopupUI::Page::CLEAR_STAGE); }},
      TransferEffect::NONE);
  RunSeconds(0.5);
  EXPECT_EQ(Find<Text>("signature").text, L("END_POPUP_UI_PRODUCER"));
  // The same button turns the page the first time and closes the popup the second time.
  Play("tap \"btn_end_ok\"\nwait 0.5");
  EXPECT_EQ(Find<Text>("headline").text, L("END_POPUP_UI_MSG3"));
  // Only the first page is signed, so turning the page has to empty the text left from it.
  EXPECT_EQ(Find<Text>("signature").text, "");
  Play("tap \"btn_end_ok\"\nwait 0.5");
  EXPECT_TRUE(OpenScreens().empty());
}

}  // namespace
}  // namespace ilyra
