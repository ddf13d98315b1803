#include "engine/routine/routine.h"

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace ilyra {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Actor : Tracked {
  explicit Actor(Trace* trace) : trace(trace) {}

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
    co_await NextFrame();
    handle.Kill();
    trace->emplace_back("rest of the step");
    co_await NextFrame();
    trace->emplace_back("too far");
  }
  Routine Throw() {
    co_await NextFrame();
    Ref<Actor>()->trace->clear();
  }
  Routine AwaitCallback() {
    Pending<int> pending;
    answer = pending.Setter();
    trace->push_back(std::to_string(co_await pending));
  }

  Trace* trace;
  RoutineHandle handle;
  Callback<int> answer;
};

class Routines : public EngineTest {
 protected:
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
  other.reset();
  RunFrames(44);
  EXPECT_THAT(trace, ElementsAre("gone0", "0"));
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
  actor.answer(7);
  StartRoutine(actor.AwaitCallback()).Kill();
  actor.answer(8);
  EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(Routines, TweensCompleteOnceEvenAtLengthZeroButNotWhenCancelledOrDestroyed) {
  const auto note = [&](const char* text) { return Callback<>(&actor, [this, text] { trace.emplace_back(text); }); };
  Object &moved = Object::Create("moved"), &cancelled = Object::Create("cancelled"), &doomed = Object::Create("doomed");
  Tween::MoveX(moved, 10, 0).OnComplete(note("instant"));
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

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJumpAtItsEnds) {
  for (const EnumMember& member : EnumMembers<Ease>()) {
    const auto ease = static_cast<Ease>(member.value);
    EXPECT_NEAR(Eased(ease, 1e-4f), 0, 0.02) << member.name;
    EXPECT_NEAR(Eased(ease, 1 - 1e-4f), ease == Ease::step ? 0 : 1, 0.02) << member.name;
  }
}

}  // namespace
}  // namespace ilyra
