#pragma once

#include <functional>

#include "engine/scene/engine.h"
#include "platform/headless/headless_host.h"
#include "play/view.h"

namespace ilyra::play {

// The hands and eyes of a player at a headless game. Each input runs the frames that it takes. Time is unscaled; while
// the game is paused only the clock moves, and once it has quit nothing happens any more.
class Player {
 public:
  Player(HeadlessHost& host, Engine& engine) : host(host), engine(engine) {}

  void RunFrames(int64_t count);
  void RunSeconds(double seconds);
  // Asks before each frame and after the last. Returns whether it came true in time.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  void Type(std::string_view text);
  void Back();

  void SetPaused(bool paused) { engine.SetPaused(paused); }
  bool IsPaused() const { return engine.IsPaused(); }
  void ShiftClock(double seconds);
  void Quit();
  bool HasQuit() const { return hasQuit; }

  View Look() { return View(engine.stage()); }
  // Throws `std::runtime_error` when the file can't be written.
  void SaveShot(const std::filesystem::path& png);

 private:
  HeadlessHost& host;
  Engine& engine;
  Vec2 pointer{0, 0};
  bool isPressing = false;
  bool hasQuit = false;
};

}  // namespace ilyra::play
