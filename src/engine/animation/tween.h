#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/current.h"
#include "engine/core/geometry.h"

namespace ilyra {

class CanvasGroup;
class Graphic;
class Object;

// Moves a value over scaled time:
//   Tween::MoveX(*arrow, 20, 0.8f).WithEase(Ease::inOutCubic).PingPong();
// A tween belongs to an object and ends with it, without completing; it goes on while that object is inactive. It
// starts from the value found when its delay is over, and one of length 0 completes in its first step. The reference
// that these functions return is for that one statement.
class Tween : public Tracked {
 public:
  // To a `Placement::position`.
  static Tween& Move(Object& object, Vec2 to, float seconds);
  static Tween& MoveX(Object& object, float to, float seconds);
  static Tween& MoveY(Object& object, float to, float seconds);
  static Tween& MoveWorld(Object& object, Vec2 to, float seconds);
  static Tween& Scale(Object& object, Vec2 to, float seconds);
  static Tween& Size(Object& object, Vec2 to, float seconds);
  static Tween& Rotate(Object& object, float toDegrees, float seconds);
  static Tween& Tint(Graphic& graphic, Color to, float seconds);
  static Tween& Alpha(Graphic& graphic, float to, float seconds);
  static Tween& Alpha(CanvasGroup& group, float to, float seconds);
  // Of every graphic on the object and below it.
  static Tween& AlphaOfSubtree(Object& object, float to, float seconds);
  static Tween& Value(Object& object, float from, float to, float seconds, Callback<float> onValue);

  // Stops the object's tweens where they are, without completing them.
  static void Cancel(const Object& object);

  Tween& WithEase(Ease newEase);
  Tween& WithDelay(float seconds);
  // There and back that many times, or for ever.
  Tween& PingPong(int rounds = kForever);
  // From the start again, for ever.
  Tween& Loop();
  Tween& OnComplete(Callback<> callback);
  // For whoever has kept a `Ref<Tween>` to stop this one alone.
  void Stop() { isOver = true; }

 private:
  friend class Tweens;
  using Apply = std::function<void(float progress)>;
  static constexpr int kForever = -1;

  static Tween& Add(Object& object, float seconds, std::function<Apply()> begin);
  template <class T>
  static Tween& Field(Object& object, const Tracked& holder, T& field, T to, float seconds);
  void Step();

  Lifetime target;
  // Reads the starting values and returns what sets those in between.
  std::function<Apply()> begin;
  Apply apply;
  Callback<> onComplete;
  Ease ease = Ease::linear;
  float length = 0;
  float elapsed = 0;
  int legs = 1;
  bool isPingPong = false;
  bool isOver = false;
};

class Tweens : public Current<Tweens> {
 public:
  void Step();

 private:
  friend class Tween;
  std::vector<std::unique_ptr<Tween>> running;
};

}  // namespace ilyra
