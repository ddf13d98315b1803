#pragma once

#include "engine/core/random.h"
#include "play/player.h"

namespace ilyra::play {

// Plays at random. Its chance is its own, so the game's draws are not disturbed by it.
class Monkey {
 public:
  Monkey(Player& player, uint64_t seed) : player(player), random(RandomStream(seed).Next()) {}

  // One input and a short rest. It leaves the pointer up and the game unpaused. A game that has quit is opened again
  // as the input, when the player can do that.
  void Act();

 private:
  void TapControl() { player.Tap(AnyControl()); }
  void TapAnywhere() { player.Tap(AnyPoint()); }
  void TapTwice() { player.TapTwiceInOneFrame(AnyControl()); }
  void Hold();
  void Drag();
  void Back() { player.Back(); }
  void Type();
  void PauseAndResume();
  void JumpClock();

  Vec2 AnyPoint();
  Vec2 AnyControl();
  bool OneIn(int count) { return random.Range(0, count) == 0; }
  const auto& AnyOf(const auto& choices) { return choices[random.Range(0, static_cast<int>(std::size(choices)))]; }

  Player& player;
  RandomStream random;
};

}  // namespace ilyra::play
