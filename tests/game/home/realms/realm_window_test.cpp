#include <gmock/gmock.h>

#include "game/data/record/ilyra_player_data.h"
#include "game/data/tables/realm_table.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/home/realms/realm_ui.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using testing::Pair;

// What the battle hears of the window, and the owner of what the test asks for.
class Answers : public Tracked {
 public:
  Answers() {
    events.Add(EventID::RealmUIClose, EventCallBack{this, [this](const EventArgs& args) {
                                                      heard.emplace_back(args.Get<bool>(0), args.Get<int>(1));
                                                    }});
  }
  std::vector<std::pair<bool, int>> heard;

 private:
  EventSubscriptions events;
};

class RealmWindow : public GameTest {
 protected:
  void SetUp() override {
    StartWithoutScene();
    answers.emplace();
  }

  // Opens the window on the two found realms, the second shown, and waits for its rewards.
  void OpenOnSecond() {
    const RealmTable::Rows& rows = LoadedTable<RealmTable>()->listTableData;
    ASSERT_GE(rows.size(), 2u);
    IlyraPlayerData& record = IlyraPlayerData::instance();
    record.ListRealmId = {rows[0]->id, rows[1]->id};
    const int64_t later = IlyraPlayerData::GetUnixTimeNow() + 600;
    record.ListRealmRemainTime = {later, later};
    UIManager::instance().OpenUI<RealmUI>(RealmUI::PATH_ASSET,
                                          {&*answers, [rows](RealmUI* window) {
                                             window->Setup({rows[0], rows[1]}, 1, RealmUI::AnimatorState::DEFAULT);
                                           }});
    RunSeconds(1);
  }

  std::optional<Answers> answers;
};

// Paging faster than a boss model loads: only the boss of the realm shown at the end stays.
TEST_F(RealmWindow, PagingOnBeforeABossHasLoadedLeavesOneBoss) {
  const RealmTable::Rows& rows = LoadedTable<RealmTable>()->listTableData;
  ASSERT_GE(rows.size(), 2u);
  IlyraPlayerData& record = IlyraPlayerData::instance();
  const int64_t later = IlyraPlayerData::GetUnixTimeNow() + 600;
  record.ListRealmId = {rows[0]->id, rows[1]->id};
  record.ListRealmRemainTime = {later, later};
  UIManager::instance().OpenUI<RealmUI>(RealmUI::PATH_ASSET,
                                        {&*answers, [rows](RealmUI* window) {
                                           window->Setup({rows[0], rows[1]}, 0, RealmUI::AnimatorState::DEFAULT);
                                           window->Setup({rows[0], rows[1]}, 1, RealmUI::AnimatorState::DEFAULT);
                                         }});
  RunSeconds(1);
  const std::vector<Object*> bosses = Find("boss_pos").Children();
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->name, rows[1]->bossModel);
}

// Whichever way the window goes without a choice, the battle hears "later" once and the tutorial says where the realm
// waits.
TEST_F(RealmWindow, ClosingWithoutAChoiceCountsAsLater) {
  for (const char* close : {"tap \"ui_realm/frame/btn_close\"", "back"}) {
    SCOPED_TRACE(close);
    answers->heard.clear();
    TutorialManager::instance().tutorialStep = TUTORIAL_STEP::NONE;
    OpenOnSecond();
    Play(std::string(close) + "\nuntil no \"ui_realm\" 3\nwait 0.5");
    EXPECT_THAT(answers->heard, ElementsAre(Pair(false, 1)));
    EXPECT_EQ(static_cast<int>(TutorialManager::instance().tutorialStep), static_cast<int>(TUTORIAL_STATE::REALM));
  }
}

// The flash that announces a find plays to its end whatever the back key says, and then goes by itself.
TEST_F(RealmWindow, TheFoundFlashIgnoresTheBackKey) {
  UIManager::instance().OpenUI<RealmTouchUI>("UI/ui_realmTouch", {&*answers, [](RealmTouchUI*) {}});
  Play("until \"ui_realmTouch\" 2\nwait 0.2\nback\nwait 0.2\nexpect \"ui_realmTouch\"\nuntil no \"ui_realmTouch\" 10");
}

}  // namespace
}  // namespace ilyra
