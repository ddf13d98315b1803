/*
 * Exercises the shared widgets in small scenes: dialogs, the reward list, tooltips, the endless
 * list, typed text and the notice about failed saves. Callbacks append what they saw to one
 * string, so one comparison checks how often and in which order they ran. Dialogs open and close
 * over simulated time, which is why time runs between an action and its check. The tests without
 * the fixture call TextReveal and the lookup of save reasons directly and start no game.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "engine/core/strings.h"
#include "engine/ui/scroll_view.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/framework_hooks.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/widgets/dialogs/common_cost_info_ui.h"
#include "game/widgets/dialogs/dialogs.h"
#include "game/widgets/icons/description_icons.h"
#include "game/widgets/ilyra_infinite_scroll.h"
#include "game/widgets/rewards/get_reward_ui.h"
#include "game/widgets/save_notice.h"
#include "game/widgets/speech/ilyra_typewriter_effect.h"
#include "game/widgets/speech/text_reveal.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;

class CommonWidgets : public GameTest, public Tracked {
 protected:
  CommonWidgets() { StartWithoutScene(); }

  // The note includes the number of screens open at the moment of the call. A callback that ran
  // before its dialog had left the list would therefore read "with 1 open" and not "with 0 open".
  Callback<> Note(const char* word) {
    return {this,
            [this, word] { heard += fmt::format("{} with {} open", word, UIManager::instance().UiDataList().size()); }};
  }
  DialogRequest Question(std::string title = "Sure?") {
    return {.title = std::move(title), .onYes = Note("yes"), .onNo = Note("no"), .onDismissed = Note("dismissed")};
  }
  static const ItemData& AnItem() { return *FindRow<ItemTable>(104); }
  static const WeaponData& AWeapon() { return *FindRow<WeaponTable>(1011); }

  std::string heard;
};

TEST_F(CommonWidgets, ADialogRunsExactlyOneCallbackAfterItHasLeftTheStack) {
  // Each case goes on pressing after the first answer, and none of the later presses may run a
  // second callback.
  const std::pair<const char*, const char*> cases[] = {
      {"tap \"btn_yes\"\ntap \"btn_yes\"\ntap \"btn_no\"", "yes with 0 open"},
      {"tap \"btn_no\"\nback", "no with 0 open"},
      {"back\ntap \"btn_yes\"", "dismissed with 0 open"}};
  for (const auto& [steps, outcome] : cases) {
    OpenInfoDialog(Question());
    RunSeconds(0.3);
    Play(steps);
    RunSeconds(0.3);
    EXPECT_EQ(std::exchange(heard, {}), outcome);
  }
}

TEST_F(CommonWidgets, AQuestionGoesAwayUnansweredOnceNoneOfItsAnswersCanRun) {
  const struct {
    // Gives No the JustClose action in place of one owned by the asker, so one answer can still
    // run when the asker is gone.
    bool keepsNo;
    bool isOpenAfter;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    // Owns the answers of both dialogs. Destroying it below makes those callbacks unable to run,
    // while the note for a dismissal belongs to the fixture and still works.
    auto asker = std::make_unique<Tracked>();
    for (void (*open)(DialogRequest) : {&OpenInfoDialog, &OpenCostDialog}) {
      open({.title = "Leave?",
            .onYes = {asker.get(), [] {}},
            .onNo = c.keepsNo ? JustClose() : Callback<>{asker.get(), [] {}},
            .onDismissed = Note("dismissed")});
    }
    RunSeconds(0.3);
    asker.reset();
    RunSeconds(0.3);
    EXPECT_EQ(UIManager::instance().UiDataList().size(), c.isOpenAfter ? 2 : 0) << c.keepsNo;
    // The two dialogs go one after the other: the first leaves while the other is still open, the
    // second leaves none. Their notes follow each other without a space.
    EXPECT_EQ(std::exchange(heard, {}), c.isOpenAfter ? "" : "dismissed with 1 opendismissed with 0 open");
    // Closes the dialogs that stay open in the second case; the notes this may cause are dropped.
    Play("back\nback\nwait 0.3");
    heard.clear();
  }
}

TEST_F(CommonWidgets, ATutorialLocksCancelOnMessagesButNotOnCosts) {
  // Makes the dialogs see a running tutorial without starting one.
  FrameworkHooks::instance().isDoingTutorial = [] { return true; };
  OpenInfoDialog(Question());
  Play("wait 0.3\ntap \"btn_no\"");
  OpenCostDialog(Question("Pay [#count 0,-25]3 or [#gold 1,1]?"));
  RunSeconds(0.3);
  const auto& dialog = *UIManager::instance().FindOpen<CommonCostInfoUI>();
  // The first tag is cut out and replaced by blanks that leave room for the picture of the cost.
  // The numbers in the tag, 0 and -25, become the position of that picture. A second tag is not
  // read and stays as plain text.
  EXPECT_EQ(dialog.textTitle->text, "Pay         3 or [#gold 1,1]?");
  EXPECT_EQ(dialog.imgCost->object().LocalPosition(), Vec2(0, -25));
  Play("tap \"btn_no\"");
  // The one open screen is the message dialog, whose No did nothing. The cost dialog accepted its
  // No and left the list before the callback ran.
  EXPECT_EQ(heard, "no with 1 open");
}

TEST_F(CommonWidgets, TheRewardListShowsWeaponsBeforeItemsWithTheirCounts) {
  UIManager::instance().OpenUI<GetRewardUI>(GetRewardUI::PATH_ASSET, {this, [](GetRewardUI* ui) {
                                                                        ui->Setup({&AWeapon()}, {{AnItem(), 12}});
                                                                      }});
  RunSeconds(0.3);
  std::vector<std::string> rows;
  for (const auto* row : Object::FindAllComponents<RankingRewardUnit>()) {
    rows.push_back(row->textItemName->text + row->textItemCount->text);
    EXPECT_TRUE(row->itemPos->GetComponentInChildren<IconUI>()->imageIcon->picture);
  }
  // The weapon is passed without a count and shows as one, while the item shows the 12 it was
  // given. Name and count are joined without a space.
  EXPECT_THAT(rows, ElementsAre(AWeapon().name + "x 1", AnItem().name + "x 12"));
}

TEST_F(CommonWidgets, ATooltipStaysOnTheScreenAndNeverOutlastsThePress) {
  Spawn(R"(<Object pos="300 580" size="110"><Object name="icon" use="ItemIcon/ui_itemicon_description"/></Object>)");
  auto& icon = Find<DescriptionItemIconUI>("icon");
  icon.Setup(AnItem());
  // A press that is released at once must not bring up a tooltip later.
  icon.OnPointerDown();
  icon.OnPointerUp();
  Play("wait 0.3\nexpect no \"ui_description\"\npress \"icon\"\nwait 0.3");
  const Rect box = Find("box").WorldTransform().Bounds(Find("box").rect());
  // Cutting the box at the canvas leaves it unchanged only if it lies wholly inside.
  EXPECT_EQ(box.Intersect(kCanvasRect), box);
  // The icon goes away in the middle of the press and never gets a release, so the tooltip has to
  // close without one.
  icon.object().Destroy();
  Play("wait 0.3\nexpect no \"ui_description\"");
}

TEST_F(CommonWidgets, AnEndlessListMovesRowsRoundOnlyOnceTheyAreWellOutOfView) {
  Spawn(R"(<Object name="list" use="Widgets/screen">
    <IlyraInfiniteScroll itemPrototype="@row" content="@content" instantateItemCount="6"/>
    <Object name="view" size="300"><ScrollView content="@content"/>
      <Object name="content" anchor="top" pivot="top" size="300 5000"><Object name="row" size="300 100"/></Object>
    </Object></Object>)");
  auto& list = Find<IlyraInfiniteScroll>("list");
  list.onUpdateItem.push_back({this, [this](int index, Object& row) {
                                 // Adding 0 turns a negative zero into a plain one, which would
                                 // otherwise be printed as -0.
                                 heard += fmt::format("{}={}@{} ", row.name, index, row.position.y + 0);
                               }});
  list.Setup();
  // Rows are 100 high. At 150 the first row is already out of view but stays where it is. At 350
  // rows 0 and 1 move to the end as 6 and 7, at -600 and -700. Back at 0 they return in the
  // opposite order, so that the list closes up from the nearer row.
  for (const float offset : {150, 350, 0}) {
    Find<ScrollView>("view").ScrollTo({0, offset});
    RunFrames(1);
  }
  EXPECT_EQ(heard, "row00=6@-600 row01=7@-700 row01=1@-100 row00=0@0 ");
}

TEST_F(CommonWidgets, ACentredLineThatKeepsItsLayoutDoesNotMoveWhileItTypes) {
  Object& line = Spawn(R"(<Object size="400 200"><Text align="center" outline="3"/>
                            <IlyraTypewriterEffect keepLayout="true"/></Object>)");
  RunFrames();
  line.GetComponent<Text>()->text = "Snow fell on\nthe <color=gold>tower</color> <lt> all night.";
  auto* typewriter = line.GetComponent<IlyraTypewriterEffect>();
  bool isDone = false;
  typewriter->StartEffect({this, [&] { isDone = true; }}, 24);
  RunFrames();
  // Measured while the text has only begun to appear. In a centred line each new letter would push
  // the first one to the left if the full layout were not kept.
  const std::optional<Rect> first = line.GetComponent<Text>()->CharacterBox(0);
  ASSERT_TRUE(first);
  // Eight quarters of a second are enough for the whole text, so the position is compared from the
  // start to the end of the typing.
  for (int i = 0; i < 8; ++i) {
    RunSeconds(0.25);
    const std::optional<Rect> now = line.GetComponent<Text>()->CharacterBox(0);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->min, first->min) << line.GetComponent<Text>()->text;
  }
  EXPECT_TRUE(isDone);
  // Whatever the effect puts into the text on the way, the finished text has to equal the source
  // with its tags.
  EXPECT_EQ(line.GetComponent<Text>()->text, "Snow fell on\nthe <color=gold>tower</color> <lt> all night.");
}

TEST(TextReveal, ShowsNoHalfTagAndBreaksBeforeAWideWordAtMostOnce) {
  // Counts characters without their markup. A line of eight is too wide, so "one two" with seven
  // just fits, while "número y" with eight breaks although its colour tag is not counted.
  const auto isTooWide = [](const std::string& line) { return ParseMarkup(line).characters.size() >= 8; };
  // The word "extraordinarily" is too wide even for a line of its own. It gets one break before
  // it, or none when it comes first, and the next word starts a new line.
  const std::pair<const char*, const char*> cases[] = {
      {"one two three", "one two\nthree"},
      {"año <color=#FF0000>número</color> <i>y</i> <color=gold>z</color>",
       "año\n<color=#FF0000>número</color>\n<i>y</i> <color=gold>z</color>"},
      {"a extraordinarily b c", "a\nextraordinarily\nb c"},
      {"extraordinarily b c", "extraordinarily\nb c"},
      {"<i>extraordinarily</i> b", "<i>extraordinarily</i>\nb"}};
  for (const auto& [text, whole] : cases) {
    TextReveal reveal(text, isTooWide);
    for (int steps = 0; !reveal.IsComplete(); ++steps) {
      // Makes a reveal that never completes fail instead of running for ever.
      ASSERT_LT(steps, 100);
      reveal.Advance();
      // Half a tag, such as "<col", is not recognized as markup and would leave its bracket behind
      // after stripping.
      EXPECT_EQ(StripMarkup(reveal.Shown()).find('<'), std::string::npos) << reveal.Shown();
    }
    EXPECT_EQ(reveal.Whole(), whole);
  }
}

TEST_F(CommonWidgets, AFailingDiskIsToldOnceARunWithItsReasonAndAgainOnceASaveWorks) {
  const SaveNotice& notice = SaveNotice::instance();
  // The writes below fail on purpose, so the errors they log are expected.
  log.Allow("Can't write");
  log.Allow("could not be written");
  // Lets writes fail with the given errno, or work again for 0, then saves and runs two frames so
  // that the outcome has reached the notice.
  const auto saveOn = [this](int error) {
    headless.FailWrites(error);
    IlyraPlayerData::SaveToStorage(true);
    RunFrames(2);
  };
  saveOn(ENOSPC);
  EXPECT_EQ(notice.shownText(),
            "Your progress can't be saved right now. The game will try again at the next save.\n"
            "The disk is full.");
  // Two more failures without a working save between them belong to the same run. Even the changed
  // reason does not tell the player again.
  saveOn(EROFS);
  saveOn(ENOSPC);
  EXPECT_EQ(log.Count("The player is told that the game can't be saved"), 1);
  EXPECT_TRUE(SaveNotice::IsFailing());
  // A save that works ends the run and is announced as well, so the failure after it counts as a
  // new one and raises the count to 2.
  saveOn(0);
  EXPECT_EQ(notice.shownText(), "Your progress is being saved again.");
  EXPECT_FALSE(SaveNotice::IsFailing());
  saveOn(EFBIG);
  EXPECT_EQ(log.Count("The player is told that the game can't be saved"), 2);
  EXPECT_THAT(notice.shownText(), testing::EndsWith("The file is too large for this system."));
}

TEST(SaveNoticeReason, EachFailureOfTheDiskHasItsOwnPlainWords) {
  // EACCES and EROFS share one text, and EIO has none of its own and falls back to OTHER.
  const struct {
    int error;
    std::string_view id;
  } cases[] = {{ENOSPC, "COMMONUI_SAVE_REASON_FULL"},  {EFBIG, "COMMONUI_SAVE_REASON_TOO_LARGE"},
               {EDQUOT, "COMMONUI_SAVE_REASON_QUOTA"}, {EACCES, "COMMONUI_SAVE_REASON_LOCKED"},
               {EROFS, "COMMONUI_SAVE_REASON_LOCKED"}, {EIO, "COMMONUI_SAVE_REASON_OTHER"}};
  for (const auto& c : cases) {
    // The same number has to lead to the same words whichever of the two standard categories the
    // error code carries.
    EXPECT_EQ(SaveNotice::ReasonTextId({c.error, std::generic_category()}), c.id) << c.error;
    EXPECT_EQ(SaveNotice::ReasonTextId({c.error, std::system_category()}), c.id) << c.error;
  }
}

}  // namespace
}  // namespace ilyra
