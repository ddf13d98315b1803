/*
 * Runs the tutorials of TutorialManager in simulated time and checks the current step, the buttons
 * that work and the tutorials recorded as completed. A test starts a tutorial as a routine and
 * moves it on by a tap, an event or time alone. Completion is recorded in ListTutorialFlag under
 * one number for the whole tutorial, for example 2001 for PROGRESS, and a recorded tutorial does
 * not run again.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/data/battle_anim_event.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/story/tutorial/tutorial_manager.h"
#include "game/widgets/dialogs/common_info_ui.h"
#include "support/game_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using enum TUTORIAL_STATE;
using enum TUTORIAL_STEP;

class Tutorials : public GameTest, public Tracked {
 protected:
  Tutorials() { StartWithoutScene(); }

  TutorialManager& Director() { return TutorialManager::instance(); }
  // Only starts the routine. Loading and waiting inside StartTutorial go on while the test runs
  // frames or seconds.
  void Begin(TUTORIAL_STATE state) { StartRoutine(Director().StartTutorial(state)); }
  std::vector<int>& Completed() { return IlyraPlayerData::instance().ListTutorialFlag; }
  // The overlay's own button, which a step offers when what it points at is not there.
  void TapWayOn() { Play("until ready \"btn_tutorial\" 12\ntap \"btn_tutorial\"\nwait 0.5"); }
  // Gives a step a button that it can find by name, or adds a bystander to show what gets locked.
  Button& AButton(const char* name) {
    return *Spawn(fmt::format(R"(<Object name="{}" pos="0 300" size="200 100"><Button/></Object>)", name))
                .GetComponent<Button>();
  }
};

TEST_F(Tutorials, AStartIsRefusedWhileAnOverlayIsOpenOrTheScreensAreAwaitedAndElseWaitsItsTurn) {
  Begin(PROGRESS);
  // In the same frame, while the first overlay is still loading; the second of them finds it done by its turn.
  Begin(BOSS_BATTLE);
  Begin(BOSS_BATTLE);
  EXPECT_EQ(Director().tutorialStep, STEP_PROGRESS);
  RunSeconds(1);
  Begin(SKILL_BREAK);  // Over an open overlay.
  RunSeconds(3);
  // After 4 seconds PROGRESS is over and a waiting BOSS_BATTLE has its turn. SKILL_BREAK was
  // dropped, not queued, and never shows up in the list.
  EXPECT_THAT(Completed(), ElementsAre(2001));
  EXPECT_EQ(Director().tutorialStep, STEP_BOSS_BATTLE_1);
  // BOSS_BATTLE ends by itself after about 10 seconds, so this covers the rest of it and the turn
  // of the second start.
  RunSeconds(12);
  EXPECT_THAT(Completed(), ElementsAre(2001, 5001));
  EXPECT_EQ(Director().tutorialStep, NONE);

  // The open dialog holds RETURN_BATTLE back until it is answered, which leaves time for another
  // start to be refused.
  UIManager::instance().OpenUI("UI/ui_commonInfo");
  RunFrames(1);
  Begin(RETURN_BATTLE);
  RunFrames(1);
  Begin(SKILL_BREAK);  // While the screens are awaited.
  Play(R"(tap "btn_yes")");
  TapWayOn();
  RunSeconds(1);
  EXPECT_THAT(Completed(), ElementsAre(2001, 5001, 10001));
  // Six starts were made, but only the three completed tutorials left this line in the log.
  EXPECT_EQ(log.Count("==Tutorial ["), 3);

  Begin(PROGRESS);
  RunFrames(1);
  EXPECT_EQ(Director().tutorialStep, NONE) << "a completed tutorial never runs again";
}

TEST_F(Tutorials, AStepWhoseButtonIsMissingBlocksNothingAndOffersItsOwnWayOn) {
  Button& other = AButton("bystander");
  Begin(CHARACTER_LV_UP);  // Points at the menu bar, which is not there.
  RunSeconds(3);
  EXPECT_TRUE(log.Has("has no button \"btn_menu_character\""));
  // A guided step normally locks the other buttons. With no target to press, that would leave the
  // player stuck, so nothing is locked.
  EXPECT_TRUE(other.interactable);
  TapWayOn();
  EXPECT_EQ(Director().tutorialStep, STEP_CHARACTER_LV_UP_2);
  TapWayOn();
  RunSeconds(1);
  EXPECT_THAT(Completed(), ElementsAre(3001));
  EXPECT_TRUE(UIManager::instance().UiDataList().empty());
}

TEST_F(Tutorials, AStepThatWaitedInVainForItsScreenCanStillBeCompleted) {
  Begin(HOME_TOP_QUEST);
  // None of the targets exists here, so the overlay's own button leads through the first six
  // steps.
  for (int step = 7001; step <= 7006; ++step) {
    EXPECT_EQ(static_cast<int>(Director().tutorialStep), step);
    TapWayOn();
  }
  RunSeconds(10);  // No quest map reports that it is built.
  // The wait does not end the step or the tutorial; the player's tap does, and the whole tutorial
  // is recorded as 7001.
  EXPECT_EQ(Director().tutorialStep, STEP_HOME_TOP_QUEST_7);
  TapWayOn();
  RunSeconds(1);
  EXPECT_THAT(Completed(), ElementsAre(7001));
}

TEST_F(Tutorials, OnlyTheTargetWorksDuringAGuidedStepAndItsListenerGoesWithIt) {
  Button& target = AButton("btn_menu_character");
  Button& other = AButton("bystander");
  // AButton puts its buttons in one place, so this one is moved out from under the target.
  other.object().position = {0, -300};
  Begin(CHARACTER_LV_UP);
  RunSeconds(1);
  EXPECT_FALSE(other.interactable);
  Play("tap \"btn_menu_character\"\nwait 1");
  EXPECT_EQ(Director().tutorialStep, STEP_CHARACTER_LV_UP_2);
  EXPECT_FALSE(other.interactable) << "the guided steps follow one another";
  // Runs the button's listeners directly, without a tap that an overlay could catch. The step can
  // stay as it is only if the listener of the last step is gone.
  target.onClick.Invoke();
  RunSeconds(1);
  EXPECT_EQ(Director().tutorialStep, STEP_CHARACTER_LV_UP_2) << "the last step's target no longer completes anything";
  // The second step is completed by this event and not by a click.
  SendEvent(EventID::CharacterLevelup);
  RunSeconds(1);
  EXPECT_TRUE(other.interactable);
  EXPECT_THAT(Completed(), ElementsAre(3001));

  Begin(HOME_TOP_QUEST);
  RunSeconds(1);
  target.onClick.Invoke();
  RunSeconds(1);
  EXPECT_EQ(Director().tutorialStep, STEP_HOME_TOP_QUEST_1) << "nor does that of a tutorial that is over";
}

TEST_F(Tutorials, TapsCountOnlyOnceTheOverlayIsOpen) {
  // Holds the flag of each TutorialEvent: false when ATTACK starts, and true once its overlay is
  // open.
  std::vector<bool> allowed;
  EventSubscriptions events;
  events.Add(EventID::TutorialEvent,
             {this, [&allowed](const EventArgs& args) { allowed.push_back(args.Get<bool>(1)); }});
  const auto tap = [] { SendEvent(EventID::BattleTapAttack); };
  Begin(ATTACK);
  // Ten taps would complete the step, but these come too early and none of them counts.
  for (int i = 0; i < 10; ++i) tap();
  EXPECT_THAT(allowed, ElementsAre(false));
  RunSeconds(1);
  EXPECT_THAT(allowed, ElementsAre(false, true));
  // One short of ten. The step would be over by now if any of the early taps had been kept.
  for (int i = 0; i < 9; ++i) tap();
  RunSeconds(1);
  EXPECT_EQ(Director().tutorialStep, STEP_ATTACK_1);
  tap();
  RunSeconds(1);
  EXPECT_EQ(Director().tutorialStep, STEP_ATTACK_2);
  for (int i = 0; i < 10; ++i) tap();
  RunSeconds(1);
  EXPECT_THAT(Completed(), ElementsAre(1001));
}

TEST_F(Tutorials, TimedStepsCloseByThemselves) {
  const struct {
    TUTORIAL_STATE state;
    // Time until the tutorial ends by itself, checked from both sides: SKILL_BTN must still run at
    // 14.5 seconds and be over by 16.5.
    double seconds;
  } cases[] = {{SKILL_BTN, 10 + 5}, {BOSS_BATTLE, 5 + 5}, {PLATINUM_TRIAL_RANK, 5}, {PLATINUM_TRIAL, 1 + 5}};
  for (const auto& c : cases) {
    Begin(c.state);
    RunSeconds(c.seconds - 0.5);
    EXPECT_TRUE(Director().IsDoingTutorial()) << EnumName(c.state);
    RunSeconds(2);
    EXPECT_FALSE(Director().IsDoingTutorial()) << EnumName(c.state);
    EXPECT_TRUE(Director().IsCompleteTutorial(c.state));
  }
}

TEST_F(Tutorials, TheStanceTutorialEndsEarlyWhenTheMobDiesFirst) {
  Begin(SKILL_BREAK);
  RunSeconds(1);
  // The death of the mob during the first step ends the whole tutorial. Step 6002 never begins,
  // yet the tutorial is recorded as completed.
  SendEvent(EventID::BattleMobAnimEvent, BattleAnimEvent::MobDie);
  RunSeconds(1);
  EXPECT_EQ(Director().tutorialStep, NONE);
  EXPECT_FALSE(log.Has("begin 6002"));
  EXPECT_THAT(Completed(), ElementsAre(6001));
}

TEST_F(Tutorials, APartnerAlreadyInBattleCompletesTheSummonTutorialUnseen) {
  // Set before the start, because a partner already in battle is what completes this tutorial
  // without showing a step.
  IlyraPlayerData::instance().CurrentPartnerID = 701;
  Begin(SUMMON_PARTNER);
  RunFrames(3);
  EXPECT_THAT(Completed(), ElementsAre(11001));
  EXPECT_FALSE(Director().IsDoingTutorial());
  EXPECT_TRUE(UIManager::instance().UiDataList().empty());
}

TEST_F(Tutorials, TheRatingQuestionCanBeDeclinedAndIsAskedOnce) {
  Begin(RATING);
  RunSeconds(0.5);
  EXPECT_FALSE(Director().IsDoingTutorial());
  // Recorded while the question is still open, so declining it can't make it come back.
  EXPECT_THAT(Completed(), ElementsAre(15001));
  const auto& question = *UIManager::instance().FindOpen<CommonInfoUI>();
  EXPECT_EQ(question.textTitle->text, L("TUTO_END_RATING", true));
  Play("tap \"btn_no\"\nwait 0.5");
  EXPECT_TRUE(log.Has("OnClickBtnCancel: cancel"));
  Begin(RATING);
  RunSeconds(0.5);
  // The first question was closed by its No button, so a screen in the list could only be a second
  // question.
  EXPECT_TRUE(UIManager::instance().UiDataList().empty());
}

}  // namespace
}  // namespace ilyra
