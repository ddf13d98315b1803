/*
 * Creates tweens and advances them. The factories hand `Add` a `begin` closure, which is kept
 * until the delay is over; it then reads the starting values and returns the `apply` closure that
 * later steps call with a progress. `Tweens` owns all tweens, steps those whose target is alive
 * and removes the finished ones after the loop.
 */
#include "engine/animation/tween.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace ilyra {

// The list holds pointers, so the returned reference survives growth of the list, but not the
// tween's removal.
Tween& Tween::Add(Object& object, float seconds, std::function<Apply()> begin) {
  Tween& tween = *Tweens::current().running.emplace_back(std::make_unique<Tween>());
  tween.target = object.lifetime();
  tween.length = seconds;
  tween.begin = std::move(begin);
  return tween;
}

// The holder of the field may be a component, which can go before its object does.
template <class T>
Tween& Tween::Field(Object& object, const Tracked& holder, T& field, T to, float seconds) {
  return Add(object, seconds, [life = holder.lifetime(), &field, to]() -> Apply {
    // If the holder is already gone, its field must not be read, so `to` stands in as the start.
    return [life, &field, from = life.IsAlive() ? field : to, to](float t) {
      // The end value is assigned directly, since `Lerp` may miss it by a rounding error.
      if (life.IsAlive()) field = t == 1 ? to : Lerp(from, to, t);
    };
  });
}

Tween& Tween::Move(Object& object, Vec2 to, float seconds) {
  return Field(object, object, object.position, to, seconds);
}
Tween& Tween::MoveX(Object& object, float to, float seconds) {
  return Field(object, object, object.position.x, to, seconds);
}
Tween& Tween::MoveY(Object& object, float to, float seconds) {
  return Field(object, object, object.position.y, to, seconds);
}
Tween& Tween::Scale(Object& object, Vec2 to, float seconds) { return Field(object, object, object.scale, to, seconds); }
Tween& Tween::Size(Object& object, Vec2 to, float seconds) { return Field(object, object, object.size, to, seconds); }

// Interpolates the plain numbers: from 350 to 10 degrees it turns back through 340, not on through
// 20.
Tween& Tween::Rotate(Object& object, float toDegrees, float seconds) {
  return Field(object, object, object.rotation, toDegrees, seconds);
}

Tween& Tween::Tint(Graphic& graphic, Color to, float seconds) {
  return Field(graphic.object(), graphic, graphic.color, to, seconds);
}

Tween& Tween::Alpha(Graphic& graphic, float to, float seconds) {
  return Field(graphic.object(), graphic, graphic.color.a, to, seconds);
}

Tween& Tween::Alpha(CanvasGroup& group, float to, float seconds) {
  return Field(group.object(), group, group.alpha, to, seconds);
}

Tween& Tween::MoveWorld(Object& object, Vec2 to, float seconds) {
  // Capturing the object by reference relies on `Tweens::Step` skipping tweens whose target is
  // gone.
  return Add(object, seconds, [&object, to]() -> Apply {
    return [&object, from = object.WorldPosition(), to](float t) { object.SetWorldPosition(Lerp(from, to, t)); };
  });
}

Tween& Tween::AlphaOfSubtree(Object& object, float to, float seconds) {
  return Add(object, seconds, [&object, to]() -> Apply {
    // Each graphic fades from its own opacity and may vanish midway, hence the `Ref`. Graphics
    // added after the start are not included.
    std::vector<std::pair<Ref<Graphic>, float>> starts;
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(true))
      starts.emplace_back(graphic, graphic->color.a);
    return [starts = std::move(starts), to](float t) {
      for (const auto& [graphic, from] : starts) {
        if (graphic) graphic->color.a = Lerp(from, to, t);
      }
    };
  });
}

Tween& Tween::Value(Object& object, float from, float to, float seconds, Callback<float> onValue) {
  return Add(object, seconds, [=]() -> Apply { return [=](float t) { onValue(t == 1 ? to : Lerp(from, to, t)); }; });
}

void Tween::Cancel(const Object& object) {
  for (const auto& tween : Tweens::current().running) {
    // Only marks the tween; removal waits for `Tweens::Step`, so cancelling from within a tween's
    // callback leaves the list intact.
    if (tween->target == object.lifetime()) tween->Stop();
  }
}

Tween& Tween::WithEase(Ease newEase) {
  ease = newEase;
  return *this;
}

Tween& Tween::WithDelay(float seconds) {
  // Time starts below zero: a delay of 0.5 gives -0.5, and nothing is applied until the sum
  // reaches 0.
  elapsed = -seconds;
  return *this;
}

Tween& Tween::PingPong(int rounds) {
  isPingPong = true;
  // A round is two legs, there and back. `kForever` is -1 and must not be doubled, or it would no
  // longer be recognised.
  legs = rounds == kForever ? kForever : 2 * rounds;
  return *this;
}

Tween& Tween::Loop() {
  legs = kForever;
  return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
  onComplete = std::move(callback);
  return *this;
}

void Tween::Step() {
  elapsed += Time::deltaTime();
  if (elapsed < 0) return;
  if (!apply) apply = begin();

  // Testing the length first also keeps the divisions below from dividing by zero, even for an
  // endless tween.
  if (length <= 0 || (legs != kForever && elapsed >= length * static_cast<float>(legs))) {
    // Set before any outside code runs, so that a tween whose callback throws is still removed and
    // does not complete again.
    isOver = true;
    apply(isPingPong ? 0 : 1);
    onComplete();
    return;
  }
  // Keeps the number small, so that precision lasts. Wrapping at two lengths instead of one
  // preserves whether the leg is odd.
  if (legs == kForever) elapsed = std::fmod(elapsed, 2 * length);
  const float within = std::fmod(elapsed / length, 1.0f);
  // With a length of 2 and 2.5 elapsed, `within` is 0.25 on leg 1, so a ping-pong tween eases 0.75
  // and retraces its path.
  const bool isReturning = isPingPong && static_cast<int>(elapsed / length) % 2 == 1;
  apply(Eased(ease, isReturning ? 1 - within : within));
}

void Tweens::Step() {
  // Tweens that a completion starts take their first step in the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // Refers to the tween itself and not to its slot, which may move when a callback adds another.
    Tween& tween = *running[i];
    if (!tween.isOver && tween.target.IsAlive()) Guarded("a tween", [&] { tween.Step(); });
  }
  std::erase_if(running, [](const auto& tween) { return tween->isOver || !tween->target.IsAlive(); });
}

}  // namespace ilyra
