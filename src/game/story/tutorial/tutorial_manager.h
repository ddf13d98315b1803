#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/manager.h"
#include "game/story/tutorial/step_goal.h"
#include "game/story/tutorial/tutorial_state.h"

namespace ilyra {

class TutorialUI;

// Runs one tutorial at a time, each once for a player record:
//   StartRoutine(TutorialManager::instance().StartTutorial(TUTORIAL_STATE::ATTACK));
// To add one, number it in tutorial_state.h, give its steps rules in step_rules.cpp and rows in the "tutorial" table,
// and say in `Prepare` how it begins.
class TutorialManager : public Manager<TutorialManager> {
  ILYRA_COMPONENT(TutorialManager, Component);

 public:
  using TUTORIAL_STATE = ilyra::TUTORIAL_STATE;
  using TUTORIAL_STEP = ilyra::TUTORIAL_STEP;
  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;

  // Ends with the tutorial, or at once when that is completed already, or while another one's overlay is open or waits
  // for the screens to close. One asked for while another is still getting ready waits for it, and so does the rating
  // at any time. The tutorial goes on even if whoever awaits it is destroyed.
  Routine StartTutorial(TUTORIAL_STATE state);
  bool IsCompleteTutorial(TUTORIAL_STATE state) const;
  // Notes it in the player record, which is written at its next save.
  void SaveTutorial(TUTORIAL_STATE state);
  // The request for a rating doesn't count, so that it can be declined.
  bool IsDoingTutorial() const;

  TUTORIAL_STEP tutorialStep = TUTORIAL_STEP::NONE;
  // A screen that a step points into sets this when it is built.
  bool TargetUIloadingComplete = false;

 private:
  Routine Run(TUTORIAL_STATE state);
  // False when the tutorial is to be dropped.
  Task<bool> Prepare(TUTORIAL_STATE state);
  Routine StartWaitPlayerCloseUI();
  Task<bool> StartOpenTutorialUI(bool disableBtn, Callback<> onClick);
  void OnCloseTutorialUI();
  void AskForRating();

  Routine UpdateStep();
  Routine SwapStep();
  Routine GoNextTutoStep(bool waitNextUI, bool onlyUpdateCanvas, bool disableBtns);
  // Lets a step that waits for its screen go on without it.
  Routine WaitUiTimeOut(float time);
  void AdvanceStep();
  void ShowStep(bool disableBtns, Callback<> onClick);
  Callback<> ClickCallback() { return {&goal, &StepGoal::UpdateTutoCompleteFlag}; }
  void LogStep(std::string_view stage) const;

  Ref<TutorialUI> currentTutorialUI;
  StepGoal goal;
  bool isWaitingPlayerCloseUI = false;
  // Those asked for while another was getting ready, first come first.
  std::vector<TUTORIAL_STATE> waitingTurns;
  // Where a tutorial that had to wait its turn was asked for; its overlay opens only there.
  std::string sceneToStay;
};

}  // namespace ilyra
