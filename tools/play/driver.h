#pragma once

#include "play/monkey.h"
#include "play/player.h"
#include "play/script.h"
#include "play/transcript.h"

namespace ilyra::play {

// A step that failed. The message names its line, the reason, the open screens and the visible texts.
class StepFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Carries out scripts.
class Driver {
 public:
  Driver(Player& player, Transcript& transcript, uint64_t seed)
      : player(player), transcript(transcript), monkey(player, seed) {}

  // Returns at the script's end, or when the game has quit and the next step doesn't open it again. Throws
  // `StepFailure`.
  void Run(const Script& script);

 private:
  // These throw `std::runtime_error` with the bare reason.
  void Do(const step::Wait& wait) { player.RunSeconds(wait.seconds); }
  void Do(const step::UntilLog& until);
  void Do(const step::Until& until);
  void Do(const step::Tap& tap) { player.Tap(PointOf(tap.target)); }
  void Do(const step::Press& press) { player.Press(PointOf(press.target)); }
  void Do(const step::Move& move) { player.Move(move.point); }
  void Do(const step::Release&) { player.Release(); }
  void Do(const step::Type& type) { player.Type(type.text); }
  void Do(const step::Back&) { player.Back(); }
  void Do(const step::Pause&) { player.SetPaused(true); }
  void Do(const step::Resume&) { player.SetPaused(false); }
  void Do(const step::Quit&) { player.Quit(); }
  void Do(const step::Close&) { player.Close(); }
  void Do(const step::Relaunch&);
  void Do(const step::ShiftClock& shift) { player.ShiftClock(shift.seconds); }
  void Do(const step::FailWrites& disk) { player.FailWrites(disk.error); }
  void Do(const step::Texts&);
  void Do(const step::Controls&);
  void Do(const step::Shot& shot) { player.SaveShot(shot.file); }
  void Do(const step::Monkey& inputs);
  void Do(const step::Repeat& repeat);
  void Do(const step::If& choice);

  // Whether a repeat's condition holds now.
  bool Holds(const step::UntilLog& until);
  bool Holds(const step::Until& until);

  Vec2 PointOf(const Target& target);
  // Why the condition doesn't hold; empty when it does.
  std::string Objection(const Target& target, Condition condition);
  std::string Describe(const Step& step, std::string_view reason);

  Player& player;
  Transcript& transcript;
  Monkey monkey;
};

}  // namespace ilyra::play
