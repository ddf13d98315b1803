/*
 * Drives an Animator through real frames on a small figure built from markup, and checks its
 * events, transitions, poses, playback control, root motion and load errors. Clips reach a
 * Listener on the same object through its declared handlers, which gather text that a test then
 * takes and compares. Time moves on only through engine.Step, so each expected value follows from
 * the step lengths and the clip's own numbers.
 */
#include "engine/animation/animator.h"

#include "engine/render/image.h"
#include "engine/scene/declare.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

class Listener : public Component {
  ILYRA_COMPONENT(Listener, Component);

 public:
  void Note(const std::string& text) { notes += text; }
  // Restarts a state from inside an event, so the animator's clip changes while it is still
  // working through that clip's events.
  void Switch(const std::string& state) { object().GetComponent<Animator>()->Restart(state); }
  // Only the int parameter matters: it gives the error test an event argument, "many", that cannot
  // be read as a number.
  void Count(int /*number*/) {}

  std::string notes;
};

ILYRA_DECLARE(Listener) {
  HANDLER(Note);
  HANDLER(Switch);
  HANDLER(Count);
}

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() : EngineTest(RegistryOf<Listener>()) {}

  Animator& Make(const std::string& body) {
    return *Spawn(R"(<Object name="figure"><Listener/><Animator default="a">)" + body +
                  R"(</Animator><Object name="arm" pos="10 0" rotation="5"><Image/></Object></Object>)")
                .GetComponent<Animator>();
  }
  // Emptying the notes on each read lets a test compare what one step added, not the running
  // total.
  static std::string TakeNotes() { return std::exchange(Find<Listener>("figure").notes, ""); }
};

TEST_F(AnimatorTest, EventsComeOnceAndInOrderHoweverLongTheFrame) {
  Make(R"(<Clip name="a" length="1" next="b">
            <Event time="1" call="Note" arg="3"/><Event time="0" call="Note" arg="1"/>
            <Event time="0.5" call="Note" arg="2"/>
          </Clip>
          <Clip name="b" length="1" loop="true">
            <Event time="0" call="Note" arg="["/><Event time="1" call="Note" arg="]"/>
          </Clip>)");
  // The 2.5 step runs from 0.75 to 3.25: it ends a at 1 ("3"), then b begins at 1, wraps at 2 and
  // again at 3, giving "[][][". The last step lands exactly on 4, where the end event and the next
  // round's start event both fire.
  const struct {
    float seconds;
    const char* notes;
  } steps[] = {{0, "1"}, {0, ""}, {0.5f, "2"}, {0.25f, ""}, {2.5f, "3[][]["}, {0.75f, "]["}};
  for (const auto& step : steps) {
    engine.Step(step.seconds);
    EXPECT_EQ(TakeNotes(), step.notes);
  }
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateDropsTheRestOfTheClip) {
  Animator& animator = Make(R"(<Clip name="a" length="1">
            <Event time="0.2" call="Switch" arg="b"/><Event time="0.4" call="Note" arg="dropped"/>
          </Clip>
          <Clip name="b" length="3"><Event time="0" call="Note" arg="b"/></Clip>)");
  // The switch comes at 0.2 within this one step, so the event at 0.4 would also be due if a were
  // still running.
  engine.Step(1);
  EXPECT_TRUE(animator.IsPlaying("Base Layer.b"));
  EXPECT_EQ(animator.CurrentLength(), 3);
  engine.Step(1);
  EXPECT_EQ(TakeNotes(), "b");
}

TEST_F(AnimatorTest, TriggersWaitUntilTakenAndTheFirstListedTransitionWins) {
  Animator& animator = Make(R"(<Clip name="a" length="1" next="idle"/><Clip name="idle" length="1" loop="true"/>
          <Clip name="hit" length="1"/><Clip name="guard" length="1"/>
          <Transition from="idle" to="hit" trigger="isHit"/><Transition from="idle hit guard" to="guard" flag="up"/>)");
  animator.SetTrigger("isHit");
  animator.SetBool("up", true);
  // The trigger is set during a, which has no transition for it, and is kept until idle. There
  // both transitions could apply, and hit is listed first. The flag then leads from hit to guard.
  for (const char* expected : {"a", "idle", "hit", "guard", "guard"}) {
    engine.Step(0.6f);
    EXPECT_EQ(animator.CurrentName(), expected);
  }
  // Two whole steps of 0.6 in a clip of length 1 give 1.2. Guard is in its own transition's from
  // list, so re-entering it on each frame would leave 0.6 here.
  EXPECT_NEAR(animator.NormalizedTime(), 1.2f, 1e-4) << "a flag must not restart the state it leads to";
}

TEST_F(AnimatorTest, PosesAtOnceBlendsAndPutsBackWhatTheNextClipDoesNotKey) {
  Animator& animator = Make(R"(<Clip name="a" length="2">
            <Track target="arm" property="move" ease="linear" keys="1: 0 4; 2: 0 8"/>
            <Track target="arm" property="rotation" keys="0: 355"/>
            <Track target="arm" property="Image.color" keys="0: black"/>
          </Clip>
          <Clip name="b" length="2" blend="1"/>)");
  Object& arm = Find("arm");
  // Holds before any step: ahead of the first key its value applies, and move keys are offsets, so
  // (10, 0) plus (0, 4).
  EXPECT_EQ(arm.position, Vec2(10, 4));
  arm.position = {50, 0};
  engine.Step(1.5f);
  // The position written from outside becomes the new base: (50, 0) plus (0, 6), halfway between
  // the keys at 1 and 2.
  EXPECT_EQ(arm.position, Vec2(50, 6));

  Object& copy = Object::Instantiate(animator.object());
  // The copy starts its clip afresh from the unanimated base. Had it taken the posed (50, 6) as
  // its base, y would be 10.
  EXPECT_EQ(copy.Find("arm")->position, Vec2(50, 4));

  animator.Play("b");
  engine.Step(0.5f);
  // Halfway from 355 to 5 through 360 is near 0; the long way would pass near 180.
  EXPECT_NEAR(arm.rotation, 0, 5) << "the short way round";
  engine.Step(0.5f);
  // The blend of 1 second is over, and b keys nothing, so every property is back at its base
  // value.
  EXPECT_EQ(arm.position, Vec2(50, 0));
  EXPECT_EQ(arm.rotation, 5);
  EXPECT_EQ(arm.GetComponent<Image>()->color, palette::kWhite);
}

TEST_F(AnimatorTest, DisablingFreezesWhileDeactivatingStartsOver) {
  Animator& animator = Make(R"(<Clip name="a" length="1"/><Clip name="b" length="1"/>)");
  animator.Play("b");
  engine.Step(0.5f);
  // Playing the running state again must not rewind it, or the 0.5 below would be 0.
  animator.Play("b");
  animator.SetEnabled(false);
  engine.Step(0.5f);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.NormalizedTime(), 0.5f);

  animator.object().SetActive(false);
  animator.object().SetActive(true);
  EXPECT_TRUE(animator.IsPlaying("a"));

  animator.object().SetActive(false);
  // A state chosen while the object is inactive is kept, and takes the place of the default on
  // activation.
  animator.Play("b");
  animator.object().SetActive(true);
  EXPECT_TRUE(animator.IsPlaying("b"));
}

TEST_F(AnimatorTest, CompletionIsCalledOnceAndNotAfterAnInterruption) {
  Animator& animator = Make(R"(<Clip name="a" length="1" loop="true"/><Clip name="b" length="1"/>)");
  int completions = 0;
  const Callback<> count{&animator, [&] { ++completions; }};
  animator.PlayThen("a", count);
  // Three rounds of the looping clip pass in this step, yet only the first end counts as
  // completion.
  engine.Step(3);
  EXPECT_EQ(completions, 1);
  animator.PlayThen("a", count);
  animator.Play("b");
  engine.Step(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimatorTest, SpeedStretchesTimeAndPlayLeavesARunningStateAloneWhereRestartDoesNot) {
  Animator& animator = Make(R"(<Clip name="a" length="2" loop="true"/><Clip name="b" length="1"/>)");
  animator.speed = 2;
  engine.Step(0.25f);
  // 0.25 seconds at speed 2 is 0.5 seconds of clip, a quarter of its length of 2.
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
  animator.Play("a");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
  animator.Restart("a");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
  animator.Play(StateHash("b"));
  EXPECT_EQ(animator.CurrentLength(), 1) << "readable straight after play";
  animator.speed = 0;
  engine.Step(1);
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAHandlerTakesItOver) {
  // A track without a target moves the animator's own object.
  Animator& animator = Make(R"(<Clip name="a" length="1"><Track property="move" ease="linear" keys="0: 0 0; 1: 100 0"/>
          </Clip>)");
  Object& figure = animator.object();
  figure.position = {10, 0};
  engine.Step(0.5f);
  EXPECT_EQ(figure.position, Vec2(60, 0));

  int calls = 0;
  animator.HandleRootMotion({&animator, [&] { ++calls; }});
  animator.Restart("a");
  engine.Step(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(figure.position, Vec2(60, 0)) << "the handler moves it, if it likes";
  // The base (10, 0) plus a quarter of 100 gives 35. The restart measures from that base again,
  // not from the 60 reached before.
  EXPECT_EQ(animator.RootPosition(), Vec2(35, 0));
}

TEST_F(AnimatorTest, MistakesAreReportedAtTheirLines) {
  Make(R"(<Clip name="b" length="1">
            <Track target="leg" property="move" keys="0: 0 0"/>
            <Track target="arm" property="Image.hue" keys="0: 0"/>
            <Track target="arm" property="rotation" keys="1: 0; 0: 1"/>
            <Event time="0" call="Shout"/>
            <Event time="0" call="Count" arg="many"/>
            <Event time="2" call="Note"/>
          </Clip>
          <Transition to="c" trigger="go"/>)");
  // In line order, the mistakes after the first three are keys that run backwards, a handler that
  // is not declared, an unreadable number, an event past the clip's end and a transition to an
  // unknown clip.
  for (const char* error : {":2: Track: no object \"leg\"", ":3: Track: Image declares no field hue", ":4: Track",
                            ":5: Event", ":6: Event", ":7: Event", ":9: Transition", ":1: Animator: no clip \"a\""}) {
    EXPECT_TRUE(log.TakeError(error)) << error;
  }
}

}  // namespace
}  // namespace ilyra
