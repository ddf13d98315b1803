/*
 * Drives one clip at a time over a bound pose. `Animate` takes at most one transition, moves on
 * through events, loops and following clips, and then applies the pose. Every change of state goes
 * through `Enter`, which raises `entryCount`. Code that calls out to handlers compares that count
 * afterwards, to notice that another state has taken over and that its own work is stale.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_reader.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/declare.h"

namespace ilyra {

ILYRA_DECLARE(Animator) {
  type.fields.push_back(detail::DescribeField<&Animator::defaultState>("default", FieldUse::Optional));
  FIELD(speed);
  FIELD(unscaledTime);
  COPIED_FIELD(clips);
  COPIED_FIELD(targets);
  COPIED_FIELD(pose);
  BODY(ReadBody);
}

void Animator::ReadBody(const ContentNode& node, LoadContext& context) {
  clips = std::make_shared<const ClipSet>(ReadClipSet(node, context, targets));
}

void Animator::CheckContent(LoadContext& context) const {
  if (!defaultState.empty() && !Default()) context.Report(fmt::format("Animator: no clip \"{}\"", defaultState));
}

// Does its work once. It must come before any other `Enter`, or a later `Awake` would put the
// default state over the one asked for.
void Animator::Prepare() {
  if (std::exchange(isPrepared, true) || !clips) return;
  pose.Bind(*clips, targets);
  Enter(Default());
}

void Animator::OnEnable() { ApplyPose(); }

void Animator::OnDisable() {
  // When only the component is disabled, the state stays, and `OnEnable` poses it again where it
  // stopped.
  if (!object().IsActiveInHierarchy()) Rewind();
}

void Animator::Rewind() {
  Prepare();
  // Before `Enter`, so that the default state starts without a blend. Flags are kept.
  hasAnimated = false;
  triggers.clear();
  Enter(Default());
  if (IsActiveAndEnabled()) ApplyPose();
}

void Animator::Play(AnimatorId state) {
  if (!IsPlaying(state)) Restart(state);
}

void Animator::Restart(AnimatorId state) { PlayThen(state, nullptr); }

void Animator::PlayThen(AnimatorId state, Callback<> onComplete) {
  if (!HasState(state)) {
    Log::Warning("\"{}\" has no state \"{}\" ({})", object().name, state.name, state.hash);
    return onComplete();
  }
  Prepare();
  Enter(clips->Find(state.hash));
  // After `Enter`, which clears the completion of the state before without calling it.
  completion = std::move(onComplete);
  if (IsActiveAndEnabled()) ApplyPose();
}

float Animator::NormalizedTime() const {
  return CurrentLength() > 0 ? static_cast<float>(elapsed / CurrentLength()) : 1;
}

void Animator::SetBool(AnimatorId flag, bool value) {
  if (value) {
    flags.insert(flag.hash);
  } else {
    flags.erase(flag.hash);
  }
}

void Animator::HandleRootMotion(Callback<> handler) {
  Prepare();
  pose.DivertMoveOf(object());
  rootMotionHandler = std::move(handler);
}

Vec2 Animator::RootPosition() const { return pose.DivertedPosition(object()) * object().parent()->scale; }

void Animator::Enter(const Clip* next) {
  ++entryCount;
  clip = next;
  time = 0;
  elapsed = 0;
  nextEvent = 0;
  blendSeconds = next && hasAnimated ? next->blend : 0;
  completion = nullptr;
  pose.Begin(next);
}

void Animator::Animate() {
  if (!clips || IsDoomed()) return;
  TakeTransition();
  if (!clip) return;
  hasAnimated = true;
  // Taken before the advance, so that the frame that passes the end still poses it. With a length
  // of 1, going from 0.95 to 1.05 applies the pose, and the next frame skips it. A blend longer
  // than the clip is finished first.
  const bool wasHolding = !clip->loop && elapsed > std::max(clip->length, blendSeconds);
  Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * std::max(speed, 0.0f));
  if (!wasHolding && object().IsActiveInHierarchy()) ApplyPose();
  rootMotionHandler();
}

void Animator::TakeTransition() {
  for (const Transition& transition : clips->transitions) {
    // Without a trigger, a transition to the current state is skipped, or it would restart that
    // state each frame. With one, it may restart it.
    if (transition.trigger ? !triggers.contains(*transition.trigger) : IsPlaying(transition.to)) continue;
    if (transition.flag && GetBool(*transition.flag) != transition.flagValue) continue;
    if (!transition.from.empty() && !(clip && std::ranges::count(transition.from, clip->hash))) continue;
    // Spent only once all conditions hold, so a trigger can wait for a fitting state.
    if (transition.trigger) triggers.erase(*transition.trigger);
    Enter(clips->Find(transition.to));
    return;
  }
}

void Animator::Advance(float seconds) {
  while (clip) {
    const float left = clip->length - time;
    // With a length of 1, a time of 0.9 and a step of 0.3, a loop plays to 1, wraps and goes on to
    // 0.2, while `elapsed` runs on to 1.2.
    if (!CallEventsUpTo(seconds < left ? time + seconds : clip->length) || seconds < left || !Complete()) return;
    seconds -= left;
    if (clip->loop) {
      time = 0;
      nextEvent = 0;
    } else if (clip->next) {
      // The next clip blends from this one's last pose.
      const int entry = entryCount;
      ApplyPose();
      if (entry != entryCount) return;
      Enter(clips->Find(*clip->next));
    } else {
      elapsed += seconds;
      return;
    }
  }
}

bool Animator::CallEventsUpTo(float end) {
  const auto moveTo = [this](float later) { elapsed += later - std::exchange(time, later); };
  const int entry = entryCount;
  while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= end) {
    const ClipEvent& event = clip->events[nextEvent++];
    // Handlers see the event's own time, not the frame's end.
    moveTo(event.time);
    // By index, since a handler may add components.
    for (size_t i = 0; i < object().components().size(); ++i) {
      Component& receiver = *object().components()[i];
      if (const HandlerInfo* handler = receiver.type().FindHandler(event.handler)) {
        Guarded(handler->name, [&] { handler->invoke(receiver, event.argument); });
      }
    }
    if (entry != entryCount || !IsActiveAndEnabled()) return false;
  }
  moveTo(end);
  return true;
}

bool Animator::Complete() {
  if (!completion) return true;
  const int entry = entryCount;
  // Cleared before the call, since the callback may set a new completion with `PlayThen`.
  std::exchange(completion, nullptr)();
  return entry == entryCount && IsActiveAndEnabled();
}

void Animator::ApplyPose() {
  // Without a blend the weight is 1, and nothing is divided by zero.
  pose.Apply(time, elapsed < blendSeconds ? Eased(Ease::outSine, static_cast<float>(elapsed / blendSeconds)) : 1);
}

}  // namespace ilyra
