// What completes each tutorial step and what follows it. What a step shows is in the "tutorial" table.
#pragma once

#include "game/story/tutorial/tutorial_state.h"

namespace ilyra {

struct StepRule {
  enum class Goal {
    None,
    Time,
    Taps,  // Ten tap attacks.
    Click,
    ClickOrLevelUp,
    ClickOrSkill,       // The first skill, however it was started.
    SkillBeforeItDies,  // If the mob dies first, the tutorial ends there.
  };
  enum class Then {
    End,              // The overlay closes as it is.
    Finish,           // The step fades out, and the overlay closes.
    Swap,             // The next step, without holding up the player's taps.
    NextFree,         // The next step, with all buttons usable.
    NextGuided,       // The next step, with only its target usable.
    NextOnNewScreen,  // The same, once a screen has reported that it is built.
  };

  Goal goal = Goal::None;
  Then then = Then::End;
  // After which the step is done, whatever its goal; 0 for never.
  float seconds = 0;
};

StepRule RuleOf(TUTORIAL_STEP step);

}  // namespace ilyra
