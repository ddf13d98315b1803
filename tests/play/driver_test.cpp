/*
 * Runs play scripts against a small scene of buttons and checks what the driver finds, taps,
 * refuses and waits for. The fixture spawns the scene and runs a frame, and `Play` then parses the
 * steps and carries them out. A button's handler logs the number it was given, so the tests learn
 * from the log which button took a tap. A step that goes wrong while running throws `StepFailure`;
 * a mistake in the script itself throws `ScriptError`.
 */
#include <gmock/gmock.h>

#include "engine/scene/declare.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Shop : public Component {
  ILYRA_COMPONENT(Shop, Component);

 public:
  void OnBuy(int item) { Log::Info("bought {}", item); }
  void OnLeave() { Application::Quit(); }
};

ILYRA_DECLARE(Shop) {
  HANDLER(OnBuy);
  HANDLER(OnLeave);
}

class Driving : public EngineTest {
 protected:
  Driving() : EngineTest(RegistryOf<Shop>()) {
    // "faded" lies exactly over "second" and comes after it, yet must not keep taps from it.
    // "outside" has a text that must not count as visible.
    Spawn(R"x(<Object name="shop" anchor="fill"><Shop/>
      <Object name="first" pos="0 200" size="200 80"><Button onClick="Shop.OnBuy(1)"/>
        <Object name="label" anchor="fill"><Text text="&lt;i>Buy&lt;/i> now"/></Object>
      </Object>
      <Object name="second" size="200 80"><Button onClick="Shop.OnBuy(2)"/></Object>
      <Object name="sold" pos="0 -200" size="200 80"><Button interactable="false"/></Object>
      <Object name="leave" pos="0 -400" size="200 80"><Button onClick="Shop.OnLeave"/></Object>
      <Object name="faded" size="200 80"><CanvasGroup alpha="0"/><Text text="Faded"/></Object>
      <Object name="outside" pos="0 900" size="200 80"><Text text="Outside"/></Object>
    </Object>)x");
    // A spawned object starts with the next frame, so one has to pass before the steps can use the
    // buttons.
    RunFrames();
  }

  // ThrowsMessage calls what it is given, so this returns the run instead of starting it. The
  // steps are held as a view: their text must outlive the returned function, as a literal does.
  auto Playing(std::string_view steps) {
    return [this, steps] { Play(steps); };
  }
};

TEST_F(Driving, EachKindOfTargetTapsWhatItNames) {
  // The label's markup is left out of the match, hence "Buy now". Both "first" and "second" call
  // OnBuy, and `on` is expected to settle on the second. The point 90 230 is just inside the
  // corner of "first", which reaches to 100 and 240.
  const struct {
    const char* target;
    int item;
  } cases[] = {{R"("first")", 1},    {R"("first/label")", 1},   {R"(text "Buy now")", 1},
               {R"(on "OnBuy")", 2}, {R"(on "Shop.OnBuy")", 2}, {"90 230", 1}};
  for (const auto& c : cases) {
    // Without this the count would add up over the cases: the third would find "bought 1" three
    // times.
    log.Clear();
    Play(fmt::format("tap {}", c.target));
    EXPECT_EQ(log.Count(fmt::format("bought {}", c.item)), 1) << c.target;
  }
}

TEST_F(Driving, WhatIsHiddenIsNotThereAndWhatIsCoveredCannotBeTapped) {
  EXPECT_THAT(player().Look().Texts(), ElementsAre("Buy now"));
  // "Buy now" is on screen, so `no text "Buy"` passes only because a text has to match as a whole.
  Play(R"(expect no "faded"
          expect no text "Buy"
          expect no on "Other.OnBuy"
          expect ready "first")");
  EXPECT_THAT(Playing(R"(expect ready "sold")"), ThrowsMessage<play::StepFailure>(HasSubstr("disabled")));

  Spawn(R"(<Object name="blocker" anchor="fill"><Image raycastTarget="true"/></Object>)");
  EXPECT_THAT(player().Look().TappableControls(), ElementsAre());
  EXPECT_THAT(Playing("expect \"first\"\ntap \"first\""),
              ThrowsMessage<play::StepFailure>(
                  AllOf(HasSubstr("steps:2"), HasSubstr("\"blocker\" would take the tap"), HasSubstr("Buy now"))));
  EXPECT_FALSE(log.Has("bought"));
}

// What takes no taps can still hide a part of a target: a number under a box, a button's corner under another.
TEST_F(Driving, WhatIsDrawnOverAPartOfATargetIsNamedButItsOwnPartsAndWhatDrawsNothingAreNot) {
  // This takes every tap but draws nothing, so "first" still counts as clear.
  Spawn(R"(<Object name="blocker" anchor="fill"><Image raycastTarget="true"/></Object>)");
  Play("expect clear \"first\"");
  // The tag spans 80 to 110 across and 220 to 250 up, so it covers just the corner of "first" from
  // 80 220 to 100 240. "second" ends at 40 and stays clear.
  Spawn(R"(<Object name="tag" pos="95 235" size="30 30"><Image solid="true" color="red"/></Object>)");
  EXPECT_THAT(Playing("expect clear \"first\""),
              ThrowsMessage<play::StepFailure>(HasSubstr("\"tag\" is drawn over it")));
  Play("expect clear \"second\"");
  EXPECT_THAT(Playing("expect clear \"nowhere\""), ThrowsMessage<play::StepFailure>(HasSubstr("not there")));
  EXPECT_THROW(Play("expect no clear \"first\""), play::ScriptError);
}

// A screen over another hides it only where it is opaque: a veil that lets a little through, a panel that leaves an
// edge of the label out, a glare that only brightens it or the letters of a text over it do not.
TEST_F(Driving, WhatIsHiddenIsDrawnOverInEveryPartByWhatIsOpaque) {
  // Each object spawned here stays, so every check sees all the earlier ones as well. The label
  // must show through until the last one is added.
  Spawn(R"(<Object name="veil" anchor="fill"><Image solid="true" color="ink/0.97"/></Object>)");
  EXPECT_THAT(Playing(R"(expect hidden "first/label")"), ThrowsMessage<play::StepFailure>(HasSubstr("it shows at")));
  // The panel spans -90 to 110, while the label begins at -100: a strip 10 wide is left with only
  // the veil over it.
  Spawn(R"(<Object name="panel" pos="10 200" size="200 80"><Image solid="true" color="ink"/></Object>)");
  EXPECT_THAT(Playing(R"(expect hidden "first/label")"), ThrowsMessage<play::StepFailure>(HasSubstr("it shows at")));
  Spawn(
      R"(<Object name="glare" pos="0 200" size="220 100"><Image solid="true" color="white" additive="true"/></Object>)");
  EXPECT_THAT(Playing(R"(expect hidden "first/label")"), ThrowsMessage<play::StepFailure>(HasSubstr("it shows at")));
  Spawn(R"(<Object name="caption" pos="0 200" size="220 100">
             <Text text="WWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWWWWW" fontSize="60"/>
           </Object>)");
  EXPECT_THAT(Playing(R"(expect hidden "first/label")"), ThrowsMessage<play::StepFailure>(HasSubstr("it shows at")));
  // Opaque, and from -110 to 110 across and 150 to 250 up it encloses the whole label, which spans
  // -100 to 100 and 160 to 240.
  Spawn(R"(<Object name="cover" pos="0 200" size="220 100"><Image solid="true" color="ink"/></Object>)");
  Play(R"(expect hidden "first/label")");
  EXPECT_THROW(Play(R"(expect no hidden "first")"), play::ScriptError);
}

TEST_F(Driving, ALineIsMatchedOnlyOnceAndAWaitEndsAtItsLimit) {
  // The two taps log two lines, and each of the first two waits uses one up. A limit of 0 leaves
  // no time for new lines, so the waits can be met only by what is already there, including the
  // line that `controls` wrote.
  Play(R"(repeat 2
            tap "second"  # twice
          end
          controls
          until log "bought 2" 0
          until log "I bought 2" 0
          until log "C first Shop.OnBuy 0 200" 0)");
  const Ticks start = headless.clock.UtcNow();
  // Both "bought 2" lines were used up in the earlier `Play`, and that carries over to this one,
  // so the wait runs to its limit.
  EXPECT_THROW(Play(R"(until log "bought 2" 3)"), play::StepFailure);
  EXPECT_EQ(headless.clock.UtcNow() - start, 3 * kTicksPerSecond);
}

TEST_F(Driving, ARepeatWithAConditionStopsOnceItHoldsOrAfterItsLastRound) {
  Play(R"(repeat 5 until log "bought 2"
            tap "second"
          end
          repeat 5 until ready "first"
            tap "second"
          end
          repeat 3 until no "first"
            tap "second"
          end
          repeat 1 until no "faded"
            tap "first"
          end
          repeat 1 until no ready "sold"
            tap "first"
          end
          repeat 1 until no ready "first"
            tap "second"
          end)");
  // The condition is tested before each round, so a loop whose condition already holds runs no
  // round. The loops tap "second" 1, 0 and 3 times, the next two never tap "first", and the last
  // taps "second" once: 1 + 0 + 3 + 1 = 5.
  EXPECT_EQ(log.Count("bought 2"), 5);
  EXPECT_FALSE(log.Has("bought 1"));
}

TEST_F(Driving, OnlyTheClockMovesInAPausedGameAndQuittingEndsTheScript) {
  const Ticks start = headless.clock.UtcNow();
  const int64_t frame = Time::frameCount();
  Play("pause\nwait 10\nclock -4\nresume\nwait 0.2");
  // 10 seconds of waiting, 4 back and 0.2 after resuming make 6.2, written as 62 tenths to stay in
  // whole ticks.
  EXPECT_EQ(headless.clock.UtcNow() - start, 62 * kTicksPerSecond / 10);
  EXPECT_EQ(Time::frameCount() - frame, 9);

  // No object is named "nothing", so the second step would throw if it were still carried out.
  Play("tap \"leave\"\nexpect \"nothing\"");
  EXPECT_TRUE(player().HasQuit());
}

TEST_F(Driving, ClosingTheWindowQuitsUnlessTheGameStaysToAsk) {
  bool mayClose = false;
  Application::current().mayClose = [&mayClose] { return mayClose; };
  Play("close\ntap \"first\"");
  EXPECT_FALSE(player().HasQuit());
  EXPECT_TRUE(log.Has("bought 1"));
  mayClose = true;
  // The game quits at `close` this time, so the tap after it is not carried out and the count
  // stays at 1.
  Play("close\ntap \"first\"");
  EXPECT_TRUE(player().HasQuit());
  EXPECT_EQ(log.Count("bought 1"), 1);
}

TEST_F(Driving, AnIfRunsItsBodyOnlyWhenItsConditionHoldsThen) {
  // "first" is tapped by the first block and by the nested one. The middle block is skipped,
  // because "sold" is there but not ready.
  Play(R"(if ready "first"
            tap "first"
          end
          if ready "sold"
            tap "second"
          end
          if no "faded"
            if text "Buy now"
              tap "first"
            end
          end)");
  EXPECT_EQ(log.Count("bought 1"), 2);
  EXPECT_FALSE(log.Has("bought 2"));
  // The parser accepts `relaunch`, so this is a failed step and not a ScriptError.
  EXPECT_THAT(Playing("relaunch"), ThrowsMessage<play::StepFailure>(HasSubstr("can't be opened again")));
}

TEST_F(Driving, AFailingDiskRefusesEveryWriteWithItsReasonUntilItIsFineAgain) {
  log.Allow("Can't write");
  Files& files = headless.common.files;
  Play("disk full");
  EXPECT_FALSE(files.Replace("game.sav", "{}"));
  EXPECT_EQ(files.WriteError("game.sav"), std::errc::no_space_on_device);
  Play("disk read-only");
  EXPECT_FALSE(files.Replace("settings.json", "{}"));
  EXPECT_EQ(files.WriteError("settings.json"), std::errc::read_only_file_system);
  Play("disk fine");
  EXPECT_TRUE(files.Replace("game.sav", "{}"));
  // A write that succeeds must also clear the error kept for that file.
  EXPECT_FALSE(files.WriteError("game.sav"));
  EXPECT_EQ(files.Read("game.sav"), "{}");
}

TEST(Script, AMistakeIsReportedWithItsLineBeforeAnythingRuns) {
  for (const char* bad : {"jump",
                          "wait",
                          "wait -1",
                          "wait nan",
                          "wait 1 2",
                          "tap button",
                          "tap \"open",
                          "tap 1",
                          "clock 5",
                          "monkey 1.5",
                          "expect log \"x\"",
                          "repeat 2",
                          "repeat 2 until",
                          "repeat 2 until \"x\" 5",
                          "if \"x\"",
                          "if 3",
                          "end",
                          "include missing.play",
                          "disk",
                          "disk empty"}) {
    EXPECT_THAT([&] { play::ParseScript(fmt::format("# a comment\n{}\n", bad), "bad.play"); },
                ThrowsMessage<play::ScriptError>(HasSubstr("bad.play:2")))
        << bad;
  }
  const TemporaryFolder folder;
  // A script that includes itself has to end in an error instead of being loaded without end.
  ASSERT_FALSE(ReplaceFile(folder.path() / "self.play", "include self.play"));
  EXPECT_THROW(play::LoadScript(folder.path() / "self.play"), play::ScriptError);
}

}  // namespace
}  // namespace ilyra
