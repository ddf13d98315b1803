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
  // Opens the game anew on the same host, after the old one has quit, and gives its engine.
  using Launcher = std::function<Engine&()>;

  Player(HeadlessHost& host, Engine& engine, Launcher launcher = {})
      : host(host), engine(&engine), launcher(std::move(launcher)) {}

  void RunFrames(int64_t count);
  void RunSeconds(double seconds);
  // Asks before each frame and after the last. Returns whether it came true in time.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds);

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  // Two presses and releases that the game sees in one frame, as a hasty finger can give them.
  void TapTwiceInOneFrame(Vec2 point);
  void Type(std::string_view text);
  void Back();

  void SetPaused(bool paused) { engine->SetPaused(paused); }
  bool IsPaused() const { return engine->IsPaused(); }
  void ShiftClock(double seconds);
  void FailWrites(int error) { host.FailWrites(error); }
  void Quit();
  // Closing the window: the game quits, or keeps running to ask the player first.
  void Close();
  bool HasQuit() const { return hasQuit; }
  // Whether `Relaunch` can open the game again, as a player does after closing it.
  bool CanRelaunch() const { return static_cast<bool>(launcher); }
  // Quits the game if it runs, and opens it again on the same data folder and clock. Throws `std::runtime_error`
  // without a launcher.
  void Relaunch();

  View Look() { return View(engine->stage()); }
  // Runs the step of each frame that is not paused; unset, that is just the engine's. A tool may wrap it, to draw or
  // time every frame.
  std::function<void(float seconds)> stepFrame;
  // Throws `std::runtime_error` when the file can't be written.
  void SaveShot(const std::filesystem::path& png);

 private:
  HeadlessHost& host;
  Engine* engine;
  Launcher launcher;
  Vec2 pointer{0, 0};
  bool isPressing = false;
  bool hasQuit = false;
};

}  // namespace ilyra::play
