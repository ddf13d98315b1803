// Plays clips on a subtree. Each clip is a state; docs/content.md tells how they are written.
//
// Playing a state poses its first frame at once. In each frame the animator first takes the first listed transition
// that applies, then moves on in time, calling the events it passes: each once and in order, those at time 0 and at the
// very end included, however long the frame. A handler may play another state, which drops the events still to come.
//
// A trigger stays set until a transition takes it. Disabling the animator freezes it; deactivating its object sends it
// back to the default state and clears the triggers.
#pragma once

#include <memory>
#include <set>

#include "engine/animation/pose.h"
#include "engine/core/callback.h"

namespace ilyra {

// A state, trigger or flag, given by its name or by the `StateHash` of that.
struct AnimatorId {
  AnimatorId(int hash) : hash(hash) {}
  template <std::convertible_to<std::string_view> Text>
  AnimatorId(const Text& text) : hash(StateHash(text)), name(text) {}

  int hash;
  std::string_view name;
};

class Animator : public Component {
  ILYRA_COMPONENT(Animator, Component);

 public:
  // Leaves the state alone if it is the current one. A state that doesn't exist is logged, and nothing changes.
  void Play(AnimatorId state);
  void Restart(AnimatorId state);
  // Restarts the state and calls back when it first reaches its end; not if another takes over before that. For a state
  // that doesn't exist it calls back at once.
  void PlayThen(AnimatorId state, Callback<> onComplete);
  // Back to the start of the default state with the triggers cleared, as when its object is deactivated.
  void Rewind();

  bool HasState(AnimatorId state) const { return clips && clips->Find(state.hash); }
  // Also while a state holds its last pose.
  bool IsPlaying(AnimatorId state) const { return Current() && Current()->hash == state.hash; }
  std::string_view CurrentName() const { return Current() ? std::string_view(Current()->name) : ""; }
  // In seconds at a speed of 1.
  float CurrentLength() const { return Current() ? Current()->length : 0; }
  // The time in the state, in lengths of its clip. It goes on past 1 while the clip loops or holds.
  float NormalizedTime() const;

  void SetTrigger(AnimatorId trigger) { triggers.insert(trigger.hash); }
  void ResetTrigger(AnimatorId trigger) { triggers.erase(trigger.hash); }
  void SetBool(AnimatorId flag, bool value);
  bool GetBool(AnimatorId flag) const { return flags.contains(flag.hash); }

  // Root motion is the `move` of the animator's own object. With a handler the animator no longer applies it, and calls
  // the handler after each step instead.
  void HandleRootMotion(Callback<> handler);
  // Where root motion has taken the object: its offset from the parent in world units.
  Vec2 RootPosition() const;

  float speed = 1;
  // Plays on whatever the time scale.
  bool unscaledTime = false;

 private:
  void ReadBody(const ContentNode& node, LoadContext& context);
  void CheckContent(LoadContext& context) const override;
  void Awake() override { Prepare(); }
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  // Another component's `Awake` may use the animator before its own has run.
  void Prepare();
  const Clip* Default() const { return clips ? clips->Find(StateHash(defaultState)) : nullptr; }
  const Clip* Current() const { return isPrepared ? clip : Default(); }
  void Enter(const Clip* next);
  void TakeTransition();
  void Advance(float seconds);
  // These two tell whether play goes on as it was, after the game code that they call.
  bool CallEventsUpTo(float end);
  bool Complete();
  void ApplyPose();

  // Without one, nothing plays until it is asked for.
  std::string defaultState;
  std::shared_ptr<const ClipSet> clips;
  std::vector<Ref<Object>> targets;
  Pose pose;
  bool isPrepared = false;

  const Clip* clip = nullptr;
  // Within the present pass through the clip, and since the state was entered.
  float time = 0;
  double elapsed = 0;
  size_t nextEvent = 0;
  float blendSeconds = 0;
  // Whether there is a pose on the screen to blend from.
  bool hasAnimated = false;
  int entryCount = 0;
  Callback<> completion;
  Callback<> rootMotionHandler;
  std::set<int> triggers;
  std::set<int> flags;
};

}  // namespace ilyra
