/*
 * Plays random inputs: each `Act` draws a habit by weight, carries it out and rests for a drawn
 * number of frames. All draws come from one stream, so an added or reordered draw changes the rest
 * of a run with the same seed.
 */
#include "play/monkey.h"

namespace ilyra::play {

void Monkey::Act() {
  static constexpr struct {
    int percent;
    void (Monkey::*act)();
  } kHabits[] = {{58, &Monkey::TapControl}, {4, &Monkey::TapTwice},       {12, &Monkey::TapAnywhere},
                 {6, &Monkey::Hold},        {8, &Monkey::Drag},           {6, &Monkey::Back},
                 {2, &Monkey::Type},        {2, &Monkey::PauseAndResume}, {2, &Monkey::JumpClock}};
  // Hasty inputs find missing guards, and patient ones get past transitions.
  static constexpr int kRestFrames[] = {0, 0, 1, 3, 8, 15, 25, 60};

  if (player.HasQuit()) return player.Relaunch();
  player.SetPaused(false);
  // The weights must add up to 100, or high rolls would do nothing. A roll of 60 falls to 2 after
  // the first habit and to -2 after the second, so it taps twice.
  int roll = random.Range(0, 100);
  for (const auto& habit : kHabits) {
    roll -= habit.percent;
    if (roll >= 0) continue;
    (this->*habit.act)();
    break;
  }
  player.RunFrames(AnyOf(kRestFrames));
}

void Monkey::Hold() {
  player.Press(AnyControl());
  player.RunSeconds(random.Range(0.2f, 2.0f));
  if (OneIn(8)) Back();
  player.Release();
}

void Monkey::Drag() {
  const Vec2 from = OneIn(2) ? AnyControl() : AnyPoint();
  const Vec2 to = AnyPoint();
  const int frames = random.Range(2, 16);
  player.Press(from);
  for (int frame = 1; frame <= frames; ++frame) player.Move(Lerp(from, to, static_cast<float>(frame) / frames));
  player.Release();
}

void Monkey::Type() {
  static constexpr std::string_view kTexts[] = {"Ilyra", "イリラ", "<i>{0}\"\\", " ", "\b\b", "\n"};
  player.Type(AnyOf(kTexts));
}

void Monkey::PauseAndResume() {
  player.SetPaused(true);
  if (OneIn(2)) JumpClock();
  player.SetPaused(false);
}

void Monkey::JumpClock() {
  constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  static constexpr int kSpans[] = {kMinute, kHour, kDay, 30 * kDay};
  // The span is drawn first so that short jumps stay common: at least a quarter are under a
  // minute, which one draw from 30 days would hardly ever give.
  const int seconds = random.Range(0, AnyOf(kSpans));
  player.ShiftClock(OneIn(4) ? -seconds : seconds);
}

Vec2 Monkey::AnyPoint() { return kCanvasRect.At({random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}); }

Vec2 Monkey::AnyControl() {
  const std::vector<ControlSighting> controls = player.Look().TappableControls();
  // Without controls `AnyOf` would index into an empty list.
  return controls.empty() ? AnyPoint() : AnyOf(controls).point;
}

}  // namespace ilyra::play
