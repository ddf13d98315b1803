/*
 * Drives coroutines, tweens and timed calls through simulated frames and checks when each step
 * runs and what ends it. Actor supplies the coroutines and writes to a shared trace, whose order
 * is what most of the tests compare; StartRoutine runs a coroutine up to its first wait, and
 * RunFrames or RunSeconds carry it on. Work is bound to an owner, an actor or an object, and stops
 * when that owner goes. The last tests cover seeded random numbers, tick conversion and easing
 * curves, and need no engine.
 */
#include "engine/routine/routine.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/ticks.h"
#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Actor : Tracked {
  explicit Actor(Trace* trace) : trace(trace) {}

  // Writes one entry before each wait, so the first appears during StartRoutine and each later one
  // a frame after the last.
  Routine Count(std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
      trace->push_back(name + std::to_string(i));
      co_await NextFrame();
    }
  }
  Task<int> Answer(float seconds) {
    co_await Seconds(seconds);
    co_return 42;
  }
  Routine Ask(Actor* other) { trace->push_back(std::to_string(co_await other->Answer(1))); }
  Routine KillSelf() {
    // StartRoutine returns the handle only after this first step, so the wait gives the test time
    // to store it before Kill uses it.
    co_await NextFrame();
    handle.Kill();
    // Kill doesn't cut the running step short: this entry is still written, and the routine ends
    // at the wait that follows.
    trace->emplace_back("rest of the step");
    co_await NextFrame();
    trace->emplace_back("too far");
  }
  Routine Throw() {
    co_await NextFrame();
    // The reference is empty, so following it throws and clear isn't reached; the trace keeps its
    // entries.
    Ref<Actor>()->trace->clear();
  }
  Routine Raise(Wait wait, bool* flag) {
    co_await wait;
    *flag = true;
  }
  Routine AwaitCallback() {
    Pending<int> pending;
    // Each run replaces the setter, so answer reaches the routine started last.
    answer = pending.Setter();
    trace->push_back(std::to_string(co_await pending));
  }

  Trace* trace;
  RoutineHandle handle;
  Callback<int> answer;
};

class Routines : public EngineTest {
 protected:
  // Declared before actor, which holds a pointer to it, so it is built first and destroyed last.
  Trace trace;
  Actor actor{&trace};
};

TEST_F(Routines, TakeTheFirstStepAtOnceAndLaterOnesOnceAFrameInStartOrder) {
  StartRoutine(actor.Count("a", 2));
  StartRoutine(actor.Count("b", 2));
  EXPECT_THAT(trace, ElementsAre("a0", "b0"));
  RunFrames(1);
  EXPECT_THAT(trace, ElementsAre("a0", "b0", "a1", "b1"));
}

TEST_F(Routines, EndWithTheirObjectAndLeaveWhoeverAwaitsThemADefault) {
  auto other = std::make_unique<Actor>(&trace);
  StartRoutine(actor.Ask(&actor));
  StartRoutine(actor.Ask(other.get()));
  StartRoutine(other->Count("gone", 5));
  // Ends both "gone" and the Answer that the second Ask is waiting for. That Ask goes on with a
  // default int and writes "0", while the first, whose Answer belongs to actor, waits out its
  // second.
  other.reset();
  RunFrames(44);
  EXPECT_THAT(trace, ElementsAre("gone0", "0"));
  // The one-second wait is still open after 44 frames and over with the 45th.
  RunFrames(1);
  EXPECT_EQ(trace.back(), "42");
}

TEST_F(Routines, MayKillThemselvesAndAnExceptionEndsOnlyTheOneThatThrew) {
  actor.handle = StartRoutine(actor.KillSelf());
  const RoutineHandle thrower = StartRoutine(actor.Throw());
  StartRoutine(actor.Count("a", 3));
  RunFrames(3);
  EXPECT_THAT(trace, ElementsAre("a0", "rest of the step", "a1", "a2"));
  EXPECT_FALSE(thrower.IsRunning());
  EXPECT_TRUE(log.TakeError("empty reference"));
}

TEST_F(Routines, GoOnInsideTheCallbackTheyAwaitUnlessTheyWereKilled) {
  StartRoutine(actor.AwaitCallback());
  // No frame runs in this test, so "7" can only have been written inside this call.
  actor.answer(7);
  StartRoutine(actor.AwaitCallback()).Kill();
  actor.answer(8);
  EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(Routines, TweensCompleteOnceEvenAtLengthZeroButNotWhenCancelledOrDestroyed) {
  const auto note = [&](const char* text) { return Callback<>(&actor, [this, text] { trace.emplace_back(text); }); };
  Object &moved = Object::Create("moved"), &cancelled = Object::Create("cancelled"), &doomed = Object::Create("doomed");
  Tween::MoveX(moved, 10, 0).OnComplete(note("instant"));
  // The delay ends at 0.1, the way out at 0.3 and the way back at 0.5. So y is near 8 after 0.3
  // seconds and 0 again at the end.
  Tween::MoveY(moved, 8, 0.2f).WithDelay(0.1f).PingPong(1).OnComplete(note("there and back"));
  Tween::MoveX(cancelled, 10, 0.2f).OnComplete(note("cancelled"));
  Tween::MoveX(doomed, 10, 0.2f).OnComplete(note("destroyed"));
  Tween::Cancel(cancelled);
  doomed.Destroy();
  RunSeconds(0.3);
  EXPECT_NEAR(moved.position.y, 8, 1);
  RunSeconds(1);
  EXPECT_EQ(moved.position, Vec2(10, 0));
  EXPECT_THAT(trace, ElementsAre("instant", "there and back"));
}

TEST_F(Routines, CallsComeAfterTheirDelayAndRepeatUntilTheirOwnerIsGone) {
  auto owner = std::make_unique<Actor>(&trace);
  const auto note = [&](const char* text) {
    return Callback<>(owner.get(), [this, text] { trace.emplace_back(text); });
  };
  CallAfter(0.5f, note("later"));
  // Calls fall at 0, 0.4 and 0.8 seconds, with the single call at 0.5 between the last two.
  const RoutineHandle repeating = CallRepeating(0, 0.4f, note("again"));
  RunSeconds(1);
  EXPECT_THAT(trace, ElementsAre("again", "again", "later", "again"));
  owner.reset();
  RunSeconds(1);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_FALSE(repeating.IsRunning());
}

TEST_F(Routines, TheTimeScaleSlowsWaitsAndTweensButNotWhatWaitsOnRealTime) {
  Object& object = Object::Create("object");
  const double start = Time::time();
  Tween::MoveX(object, 100, 1);
  bool scaledOver = false, realOver = false;
  StartRoutine(actor.Raise(Seconds(0.5f), &scaledOver));
  StartRoutine(actor.Raise(RealSeconds(0.5f), &realOver));
  Time::SetTimeScale(0.5f);
  // RunSeconds counts real time: 0.55 seconds at half speed are 0.275 of game time, short of the
  // scaled wait. The next 0.5 bring it to about 0.525, which ends that wait and leaves the tween
  // near 52.
  RunSeconds(0.55);
  EXPECT_TRUE(realOver);
  EXPECT_FALSE(scaledOver);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::unscaledDeltaTime() / 2);
  EXPECT_NEAR(Time::smoothDeltaTime(), Time::deltaTime(), 1e-4);
  RunSeconds(0.5);
  EXPECT_TRUE(scaledOver);
  const float moved = object.position.x;
  EXPECT_NEAR(moved, 100 * (Time::time() - start), 0.01);
  EXPECT_LT(moved, 60);
  Time::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(object.position.x, moved);
}

TEST_F(Routines, TweensReachScaleColourAlphaAndValuesOfAWidgetAGroupOrASubtree) {
  Spawn(R"(<Object name="root"><CanvasGroup/><Image color="white"/>
    <Object name="child"><Image color="white/0.5"/><Object name="inactive" active="false"><Image/></Object></Object></Object>)");
  Object& root = Find("root");
  Image &own = *root.GetComponent<Image>(), &child = *root.Find("child")->GetComponent<Image>();
  const Image& inactive = *root.Find("inactive")->GetComponent<Image>();
  float value = 0;
  Tween::Scale(root, {2, 3}, 1).WithEase(Ease::outBack);
  Tween::Tint(own, palette::kGold, 1);
  Tween::Alpha(*root.GetComponent<CanvasGroup>(), 0, 1).WithEase(Ease::inQuad);
  Tween::AlphaOfSubtree(*root.Find("child"), 0, 1);
  // Halfway the value is near 15. After 1.1 seconds the loop is a tenth into its second round,
  // near 11.
  Tween::Value(root, 10, 20, 1, {&actor, [&](float v) { value = v; }}).Loop();
  RunSeconds(0.5);
  EXPECT_GT(root.scale.y, 2);
  EXPECT_GT(value, 14);
  EXPECT_LT(value, 16);
  EXPECT_NEAR(child.color.a, 0.25f, 0.02f);
  EXPECT_NEAR(inactive.color.a, 0.5f, 0.02f) << "an inactive one fades along";
  // inQuad has covered only 0.5 x 0.5 = 0.25 of the way, which leaves an alpha of about 0.75.
  EXPECT_GT(root.GetComponent<CanvasGroup>()->alpha, 0.7f);
  RunSeconds(0.6);
  EXPECT_EQ(root.scale, Vec2(2, 3));
  EXPECT_EQ(own.color, palette::kGold);
  EXPECT_EQ(root.GetComponent<CanvasGroup>()->alpha, 0);
  EXPECT_EQ(child.color.a, 0);
  EXPECT_LT(value, 12) << "a loop starts again";
  Tween::Cancel(root);
  RunFrames(1);
  const float cancelled = value;
  RunSeconds(0.3);
  EXPECT_EQ(value, cancelled) << "a cancelled tween stays where it was";
}

TEST(Chance, TheSameSeedGivesTheSameNumbersAlwaysWithinTheirBounds) {
  RandomStream first(7), second(7);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const int number = first.Range(-1, 2);
    EXPECT_EQ(number, second.Range(-1, 2));
    seen.insert(number);
    const float fraction = first.Range(0.5f, 1.5f);
    EXPECT_TRUE(fraction >= 0.5f && fraction <= 1.5f) << fraction;
    // Draws the matching fraction, so that both streams stay in step for the next round.
    second.Range(0.5f, 1.5f);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(first.Range(5, 5), 5);
  // The upper bound of whole numbers is left out, so these ranges are empty and give their lower
  // bound.
  EXPECT_EQ(first.Range(5, 2), 5);

  Random game(3);
  Random::Decoration().Next();
  // Had the decoration drawn from the game's stream, this would be its second number and differ
  // from the fresh stream's first.
  EXPECT_EQ(RandomStream(3).Range(0, 1000), Random::Range(0, 1000)) << "decoration never moves the rules";
}

TEST(Ticks, CountFromTheYearOneAndConvertToUnixSecondsBothWays) {
  constexpr int64_t kNoonOnTheSixthOfJanuary2027 = 1'799'236'800;
  // A tick is a ten-millionth of a second: 62,135,596,800 seconds lie between the year one and
  // 1970, and together with the constant they make 63,934,833,600 seconds.
  EXPECT_EQ(TicksFromUnixSeconds(kNoonOnTheSixthOfJanuary2027), 639'348'336'000'000'000);
  EXPECT_EQ(ToUnixSeconds(TicksFromUnixSeconds(-86400)), -86400);
  EXPECT_EQ(TotalSeconds(kTicksPerDay), 86400);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJumpAtItsEnds) {
  for (const EnumMember& member : EnumMembers<Ease>()) {
    const auto ease = static_cast<Ease>(member.value);
    EXPECT_NEAR(Eased(ease, 1e-4f), 0, 0.02) << member.name;
    // The step curve stays at 0 until its very end, so just short of it the others are near 1 and
    // it is not.
    EXPECT_NEAR(Eased(ease, 1 - 1e-4f), ease == Ease::step ? 0 : 1, 0.02) << member.name;
  }
}

}  // namespace
}  // namespace ilyra
