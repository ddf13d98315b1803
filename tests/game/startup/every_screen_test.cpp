// Every screen of the game, opened as the game opens it over the home screen, against the back key and hasty taps.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "game/data/record/ilyra_player_data.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/widgets/dialogs/common_info_ui.h"
#include "platform/common/file_operations.h"
#include "sheet/screen_samples.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

// The screens that must be answered by their own buttons, or that go away by themselves.
const std::set<std::string, std::less<>> kKeepTheBackKey = {
    "UI/ui_EndPopup",           // the ending's two pages, which its button turns
    "UI/ui_ads",                // pays on its own closing
    "UI/ui_ed_staff_roll",      // the credits, which close when they have rolled
    "UI/ui_ed_staff_roll_2",    //
    "UI/ui_firstloading",       // loading screens
    "UI/ui_loading",            //
    "UI/ui_inter_conect",       // a request that is under way
    "UI/ui_language",           // the first start's choice of language
    "UI/ui_movieplayer",        // the film, which has its own skip button
    "UI/ui_rankingFirst",       // the ranking's first visit, which leads to the name entry
    "UI/ui_rankingRankReward",  // rewards that are collected by their button
    "UI/ui_rankingReward",      //
    "UI/ui_rankingScore",       // a trial's result, whose button is the only way on
    "UI/ui_retire",             // the defeat, which must not leave the heroine lying
    "UI/ui_tutorial",           // a tutorial's window
};

// What a tap may spend or give, and the screens it leaves open.
struct Holdings {
  bool operator==(const Holdings&) const = default;

  int64_t sp = 0, violet = 0;
  int bp = 0, items = 0, bagSpace = 0, chests = 0, partnerRanks = 0;
  size_t weapons = 0, partners = 0;
  std::vector<std::string> screens;
};

void PrintTo(const Holdings& h, std::ostream* out) {
  *out << fmt::format("SP {} Violet {} BP {} items {} bag {} chests {} weapons {} partners {} ranks {} screens [{}]",
                      h.sp, h.violet, h.bp, h.items, h.bagSpace, h.chests, h.weapons, h.partners, h.partnerRanks,
                      fmt::join(h.screens, " "));
}

class EveryScreen : public GameTest {
 protected:
  // The save from the middle of the campaign, at home with nothing open. A game that has quit or gone to another scene
  // starts again.
  void AtHome() {
    if (game && !player().HasQuit() && SceneManager::instance().CurrentSceneName() == "HomeTop") {
      CloseAll();
      return;
    }
    headless.common.files.Replace("game.sav", ReadFile("tests/play/monkey/middle.sav").value());
    Start();
    Play("until ready \"btn_main_quest\" 30\nwait 3");
    openAtHome = OpenScreens();
  }

  static size_t OpenScreens() { return UIManager::instance().UiDataList().size(); }

  // As the screen that opens it would, with sample rows.
  void Open(const std::string& path) {
    Object& owner = Object::Create("opener");
    UIManager::instance().OpenUI<IlyraUIBase>(path,
                                              {&owner,
                                               [](IlyraUIBase* screen) {
                                                 if (screen) GiveSample(*screen);
                                               }},
                                              TransferEffect::NONE);
    RunSeconds(1.5);
  }

  void CloseAll() {
    UIManager& screens = UIManager::instance();
    while (screens.UiDataList().size() > openAtHome) screens.CloseCurrentUI({}, TransferEffect::NONE);
    RunSeconds(0.5);
  }

  Holdings Now() {
    if (player().HasQuit()) return {.screens = {"(the game has quit)"}};
    const IlyraPlayerData& record = IlyraPlayerData::instance();
    Holdings now{.sp = record.SP,
                 .violet = record.Violet,
                 .bp = record.BP,
                 .bagSpace = record.bagSpace,
                 .chests = record.chestCount,
                 .weapons = record.ListEquipData.size(),
                 .partners = record.ListPartnerData.size()};
    for (const auto& [id, count] : record.DicItemData) now.items += count;
    for (const ChestCountData& counter : record.chestCountList) now.chests += counter.count;
    for (const IlyraPartnerData& partner : record.ListPartnerData) now.partnerRanks += partner.rank;
    now.screens.push_back(SceneManager::instance().CurrentSceneName());
    for (const IlyraUIBase* screen : UIManager::instance().UiDataList()) now.screens.push_back(screen->object().name);
    return now;
  }

  // The change that tapping the screen's control of that index makes, or nothing once there is no such control.
  std::optional<std::pair<std::string, Holdings>> TapEach(const std::string& path, size_t index, bool twice) {
    game.reset();
    AtHome();
    if (!path.empty()) Open(path);
    const std::vector<play::ControlSighting> controls = player().Look().TappableControls();
    if (index >= controls.size()) return std::nullopt;
    const auto [control, point] = controls[index];
    const std::string name = control->object().name;
    Holdings change = Now();
    if (twice) {
      player().TapTwiceInOneFrame(point);
    } else {
      player().Tap(point);
    }
    RunSeconds(2);
    const Holdings after = Now();
    change.sp = after.sp - change.sp;
    change.violet = after.violet - change.violet;
    change.bp = after.bp - change.bp;
    change.items = after.items - change.items;
    change.bagSpace = after.bagSpace - change.bagSpace;
    change.chests = after.chests - change.chests;
    change.partnerRanks = after.partnerRanks - change.partnerRanks;
    change.weapons = after.weapons - change.weapons;
    change.partners = after.partners - change.partners;
    change.screens = after.screens;
    return std::pair(name, change);
  }

  size_t openAtHome = 0;
};

TEST_F(EveryScreen, TheBackKeyClosesEachScreenButThoseThatMustBeAnsweredAndLeavesTheHomeFree) {
  AtHome();
  for (const std::string& path : ShownFiles(headless, true)) {
    SCOPED_TRACE(path);
    Open(path);
    const size_t open = OpenScreens();
    ASSERT_GT(open, openAtHome);
    player().Back();
    RunSeconds(1);
    EXPECT_EQ(OpenScreens(), kKeepTheBackKey.contains(path) ? open : open - 1);
    CloseAll();
    Play("expect ready \"btn_main_quest\"");
  }
}

// The menu bar's panels are no screens: over them, as over the bare home, the back key asks before the game quits, and
// a second press takes the question away.
TEST_F(EveryScreen, AtHomeTheBackKeyClosesEachDestinationAndOverAPanelOrNothingAsksBeforeQuitting) {
  AtHome();
  const auto asksToQuit = [&] {
    player().Back();
    RunSeconds(1);
    EXPECT_TRUE(UIManager::instance().FindOpen<CommonInfoUI>());
    player().Back();
    RunSeconds(1);
    EXPECT_FALSE(UIManager::instance().FindOpen<CommonInfoUI>());
    EXPECT_FALSE(player().HasQuit());
  };
  for (const auto& [path, button, togglesIt] : kOpenedByButton) {
    SCOPED_TRACE(path);
    const play::Target opened{.kind = play::Target::Kind::Name, .text = std::string(path.substr(3))};
    Play(fmt::format("tap \"{}\"\nwait 1.5", button));
    const size_t open = OpenScreens();
    if (togglesIt) {
      ASSERT_EQ(open, openAtHome);
      asksToQuit();
      EXPECT_TRUE(player().Look().Shows(opened));
      Play(fmt::format("tap \"{}\"\nwait 1", button));
    } else {
      // The ranking asks for a name first, in a dialog of its own.
      ASSERT_TRUE(open > openAtHome);
      player().Back();
      RunSeconds(1);
      EXPECT_EQ(OpenScreens(), open - 1);
    }
    CloseAll();
    EXPECT_FALSE(player().Look().Shows(opened));
    Play(fmt::format("expect ready \"{}\"", button));
  }
  asksToQuit();
  Play("expect ready \"btn_main_quest\"");
}

// Two presses and releases that come in one frame, as from a bouncing finger, do what one tap does: each button is
// tapped once and then twice, each time in a game started afresh, and the two must spend, give and open the same.
TEST_F(EveryScreen, TwoTapsInOneFrameOnAnyButtonDoWhatOneTapDoes) {
  log.Allow("GetOfflineRewardSp");
  AtHome();
  std::vector<std::string> paths = ShownFiles(headless, true);
  paths.insert(paths.begin(), "");  // the home screen itself
  for (const std::string& path : paths) {
    for (size_t index = 0;; ++index) {
      const auto once = TapEach(path, index, false);
      if (!once) break;
      const auto twice = TapEach(path, index, true);
      if (!twice || twice->first != once->first) continue;
      EXPECT_EQ(twice->second, once->second) << (path.empty() ? "HomeTop" : path) << ", " << once->first;
    }
  }
}

}  // namespace
}  // namespace ilyra
