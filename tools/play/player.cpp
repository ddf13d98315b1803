/*
 * Hands inputs to the engine and then runs frames so that the game can see them; times in seconds
 * are first turned into frame counts. `hasQuit` stops frames from running until `Relaunch` brings
 * a new engine, and `isPressing` keeps presses and releases paired.
 */
#include "play/player.h"

#include <cmath>

namespace ilyra::play {
namespace {

// Rounds up, except for what is only the error of a decimal fraction.
int64_t FramesIn(double seconds) {
  // A product of 6.0000000001 gives 6 frames, while 6.01 gives 7.
  constexpr double kTolerance = 1e-4;
  return std::llround(std::ceil(seconds * SteppedClock::kFramesPerSecond - kTolerance));
}

}  // namespace

void Player::RunFrames(int64_t count) {
  for (; count > 0 && !hasQuit; --count) {
    const float seconds = host.BeginFrame();
    if (!engine->IsPaused()) stepFrame ? stepFrame(seconds) : engine->Step(seconds);
    if (engine->IsQuitRequested()) Quit();
  }
}

void Player::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool Player::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is asked before the limit and the quit are looked at. So a limit of 0 asks once
  // without running a frame, and a condition that comes true in the frame of the quit still
  // counts.
  for (int64_t framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0 || hasQuit) return false;
    RunFrames(1);
  }
  return true;
}

void Player::Press(Vec2 point) {
  // The release runs a frame of its own, so the game sees the pointer up before it goes down
  // again.
  if (isPressing) Release();
  isPressing = true;
  pointer = point;
  engine->input().PointerDown(point);
  RunFrames(1);
}

void Player::Move(Vec2 point) {
  pointer = point;
  engine->input().PointerMove(point);
  RunFrames(1);
}

void Player::Release() {
  if (std::exchange(isPressing, false)) engine->input().PointerUp(pointer);
  RunFrames(1);
}

void Player::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Player::TapTwiceInOneFrame(Vec2 point) {
  if (isPressing) Release();
  pointer = point;
  for (int tap = 0; tap < 2; ++tap) {
    engine->input().PointerDown(point);
    engine->input().PointerUp(point);
  }
  RunFrames(1);
}

void Player::Type(std::string_view text) {
  engine->input().Type(text);
  RunFrames(1);
}

void Player::Back() {
  engine->input().BackKey();
  RunFrames(1);
}

void Player::ShiftClock(double seconds) { host.clock.Shift(std::llround(seconds * kTicksPerSecond)); }

void Player::Quit() {
  hasQuit = true;
  engine->Quit();
}

void Player::Close() {
  if (!hasQuit && engine->AskToClose()) Quit();
}

void Player::Relaunch() {
  if (!launcher) throw std::runtime_error("the game can't be opened again here");
  // The launcher may destroy the old engine, as `game.emplace` in the play tool does, so quitting
  // comes first and the pointer is replaced.
  if (!hasQuit) Quit();
  engine = &launcher();
  hasQuit = false;
  isPressing = false;
}

void Player::SaveShot(const std::filesystem::path& png) {
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  DrawList list;
  engine->Draw(list);
  host.screenshots.Save(list, png);
}

}  // namespace ilyra::play
