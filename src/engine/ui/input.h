#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/current.h"
#include "engine/core/geometry.h"

namespace ilyra {

enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

// The mouse's left button is pointer 0; fingers have other ids. Positions are on the canvas.
struct Pointer {
  int id = 0;
  Vec2 position{0, 0};
  PointerPhase phase = PointerPhase::Stationary;
};

// The platform reports input at any time; the game sees it from the next frame on, all at once.
class Input : public Current<Input> {
 public:
  void PointerDown(Vec2 position, int id = 0) { incoming.events.push_back({id, position, PointerPhase::Began}); }
  void PointerMove(Vec2 position, int id = 0) { incoming.events.push_back({id, position, PointerPhase::Moved}); }
  void PointerUp(Vec2 position, int id = 0) { incoming.events.push_back({id, position, PointerPhase::Ended}); }
  void CancelPointers();
  // In notches at the pointer's position; positive y is away from the player.
  void Wheel(Vec2 notches) { incoming.wheel += notches; }
  void BackKey() { incoming.back = true; }
  // Backspace comes as '\b' and Enter as '\n'.
  void Type(std::string_view text) { incoming.typed += text; }
  // What the input method is still putting together.
  void Compose(std::string_view text) { composition = text; }

  static bool WasBackPressed() { return current().frame.back; }
  // For something that covers the game: while the receiver's owner lives, it gets the back key and the game does not.
  static void DivertBackKey(Callback<> receiver) { current().backKeyReceiver = std::move(receiver); }
  // The pointers that are down or were lifted in this frame, in the order they came down.
  static const std::vector<Pointer>& Touches() { return current().touches; }
  // Of whichever pointer was last heard from.
  static Vec2 PointerPosition() { return current().lastPosition; }
  static bool IsPointerHeld();
  static bool WasPointerPressed() { return current().Happened(PointerPhase::Began); }
  static const std::string& TypedText() { return current().frame.typed; }
  static const std::string& Composition() { return current().composition; }

  void BeginFrame();
  const std::vector<Pointer>& pointerEvents() const { return frame.events; }
  Vec2 wheel() const { return frame.wheel; }

 private:
  struct Batch {
    std::vector<Pointer> events;
    Vec2 wheel{0, 0};
    bool back = false;
    std::string typed;
  };

  bool Happened(PointerPhase phase) const;

  Batch incoming;
  Batch frame;
  std::vector<Pointer> touches;
  Vec2 lastPosition{0, 0};
  std::string composition;
  Callback<> backKeyReceiver;
};

}  // namespace ilyra
