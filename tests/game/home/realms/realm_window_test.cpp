#include <gmock/gmock.h>

#include "engine/render/text.h"
#include "game/battle/realms/realm_touch_ui.h"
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
  std::vector<Object*> bosses = Find("boss_pos").Children();
  std::erase_if(bosses, [](const Object* child) { return child->name == "boss_shadow"; });
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->name, rows[1]->bossModel);
}

// Behind each boss stands a copy of its figure, placed where it stands; paging makes it the next boss's.
TEST_F(RealmWindow, ACopyOfTheBossesFigureStandsBehindIt) {
  OpenOnSecond();
  const auto copyOf = [](const Object& boss) {
    const Object& copy = Find("boss_copy");
    EXPECT_LT(copy.parent()->SiblingIndex(), boss.SiblingIndex()) << "drawn before the boss";
    EXPECT_EQ(copy.position, boss.position);
    EXPECT_EQ(copy.scale, boss.scale);
    std::vector<std::string> parts, copied;
    boss.GetComponent<Rig>()->object().Walk(true, [&](Object& part) { return parts.push_back(part.name), true; });
    Find("boss_copy").Walk(true, [&](Object& part) { return copied.push_back(part.name), true; });
    parts.erase(parts.begin());
    copied.erase(copied.begin());
    return parts == copied;
  };
  const RealmTable::Rows& rows = LoadedTable<RealmTable>()->listTableData;
  EXPECT_TRUE(copyOf(Find(rows[1]->bossModel)));
  Play("tap \"arrow_right\"\nwait 0.5");
  EXPECT_TRUE(copyOf(Find(rows[0]->bossModel)));
}

// Whichever way the window goes without a choice, the battle hears "later" once and the tutorial says where the realm
// waits.
TEST_F(RealmWindow, ClosingWithoutAChoiceCountsAsLater) {
  for (const char* close : {"tap \"ui_realm/frame/btn_close\"", "back"}) {
    SCOPED_TRACE(close);
    answers->heard.clear();
    OpenOnSecond();
    Play(std::string(close) + "\nuntil no \"ui_realm\" 3\nwait 0.5");
    EXPECT_THAT(answers->heard, ElementsAre(Pair(false, 1)));
    EXPECT_EQ(static_cast<int>(TutorialManager::instance().tutorialStep), static_cast<int>(TUTORIAL_STATE::REALM));
    // Read to its end, and forgotten again for the other way.
    Play("until ready \"btn_tutorial\" 5\ntap \"btn_tutorial\"\nwait 1");
    IlyraPlayerData::instance().ListTutorialFlag.clear();
  }
}

// Paging is silent; the choices click.
TEST_F(RealmWindow, TheArrowsPageWithoutAClick) {
  OpenOnSecond();
  ForgetAsked();
  Play("tap \"arrow_right\"\nwait 0.5");
  EXPECT_EQ(Find<Text>("boss_name").text, LoadedTable<RealmTable>()->listTableData[0]->bossName) << "past the last";
  Play("tap \"arrow_left\"\nwait 0.5");
  EXPECT_THAT(Asked("sound "), ElementsAre());
  Play("tap \"btn_later\"\nuntil no \"ui_realm\" 3");
  EXPECT_THAT(Asked("sound "), ElementsAre("sound btn_click"));
}

// The flash that announces a find plays to its end whatever the back key says, and then goes by itself.
TEST_F(RealmWindow, TheFoundFlashIgnoresTheBackKey) {
  UIManager::instance().OpenUI<RealmTouchUI>("UI/ui_realmTouch", {&*answers, [](RealmTouchUI*) {}});
  Play("until \"ui_realmTouch\" 2\nwait 0.2\nback\nwait 0.2\nexpect \"ui_realmTouch\"\nuntil no \"ui_realmTouch\" 10");
}

}  // namespace
}  // namespace ilyra
