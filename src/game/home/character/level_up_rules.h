// The arithmetic of levelling the heroine up by holding a button: how much SP each tick moves into her experience.
#pragma once

namespace ilyra {

struct HoldSettings {
  float Up_OrginalTime = 3;        // Seconds a held button takes to fill a level at first.
  float Up_PressStartCutTime = 3;  // After each such stretch of holding, that time is cut,
  float Up_PressSpdCut = 0.5f;     // by this much,
  float Up_TimeLimit = 1;          // but never below this.
};

// The SP that one tick of 0.1 s moves, after the button has been held for `pressTime`; at least 1.
int GetAddExpSpRule(const HoldSettings& settings, float pressTime, int lvupsp);

// How full the experience bar is. The last level needs nothing more and shows a full bar.
float ExpFill(int exp, int lvupsp);

}  // namespace ilyra
