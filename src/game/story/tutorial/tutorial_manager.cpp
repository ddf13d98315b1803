/*
 * Carries a tutorial from the request to the saved flag. A request is refused, queued or run. A
 * run prepares the scene, as a rule opens the overlay, then loops over the steps: the goal says
 * when a step is done, its rule says what follows. tutorialStep is the marker that these parts
 * share: a value other than NONE means that a run has begun, and the goal, the overlay's row and
 * the log entries are chosen by it. It has to be advanced before the next goal begins and the next
 * step is shown.
 */
#include "game/story/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/scene/declare.h"
#include "game/data/record/ilyra_player_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/screens/ui_manager.h"
#include "game/framework/tables/table_manager.h"
#include "game/services/analytics/ilyra_analytics_manager.h"
#include "game/story/tutorial/tutorial_ui.h"
#include "game/widgets/dialogs/dialogs.h"

namespace ilyra {
namespace {

constexpr const char* kOverlay = "UI/ui_tutorial";
// "{0}" is the application's id. The configuration's "storeUrl" replaces it.
constexpr std::string_view kDefaultStorePage = "appstream://{0}";
// How long a step waits for its screen to report.
constexpr float kScreenTimeOut = 10;
constexpr float kPauseBetweenSteps = 0.2f;
constexpr float kTrialIntroDelay = 1;

void OpenStorePage() {
  Device& device = host().device;
  const std::string address =
      ReplaceAll(device.GetConfig("storeUrl", kDefaultStorePage), "{0}", device.facts().applicationId);
  if (address.empty()) return Log::Warning("Unable to open URL, invalid OS");
  device.OpenUrl(address);
}

}  // namespace

ILYRA_DECLARE(TutorialManager) {}

bool TutorialManager::IsCompleteTutorial(TUTORIAL_STATE state) const {
  return std::ranges::count(IlyraPlayerData::instance().ListTutorialFlag, static_cast<int>(state)) > 0;
}

void TutorialManager::SaveTutorial(TUTORIAL_STATE state) {
  if (IsCompleteTutorial(state)) return;
  Log::Info("==Tutorial [{}] Complete==", EnumName(state));
  IlyraPlayerData::instance().ListTutorialFlag.push_back(static_cast<int>(state));
}

bool TutorialManager::IsDoingTutorial() const {
  return tutorialStep != TUTORIAL_STEP::NONE && tutorialStep != TUTORIAL_STEP::STEP_RATING;
}

Routine TutorialManager::StartTutorial(TUTORIAL_STATE state) {
  if (IsCompleteTutorial(state)) co_return;
  // The rating is asked for once only, as the shop's free chest closes. Rather than be lost to another tutorial that is
  // under way then, it takes its turn after it.
  if (state != TUTORIAL_STATE::RATING && (isWaitingPlayerCloseUI || currentTutorialUI)) co_return;
  co_await StartRoutine(Run(state));
}

Routine TutorialManager::Run(TUTORIAL_STATE state) {
  // One that is asked for while another gets ready takes its turn after it. By then it may have been done, or its scene
  // may have gone, and with it what it would point at: it is dropped, to come again where it is asked for next.
  std::string askedInScene;
  // The queue counts too: between the end of one run and the waking of the next, tutorialStep is
  // NONE, and a newcomer would otherwise overtake those that wait.
  if (tutorialStep != TUTORIAL_STEP::NONE || !waitingTurns.empty()) {
    askedInScene = SceneManager::instance().CurrentSceneName();
    waitingTurns.push_back(state);
    co_await Until([this, state] { return tutorialStep == TUTORIAL_STEP::NONE && waitingTurns.front() == state; });
    // Nothing suspends between leaving the queue and setting tutorialStep, so the turn isn't open
    // to others in between.
    waitingTurns.erase(waitingTurns.begin());
    if (IsCompleteTutorial(state)) co_return;
  }
  // Empty for a tutorial that didn't wait, which makes StartOpenTutorialUI skip its scene check.
  sceneToStay = askedInScene;
  // A state has the same number as its first step, and its further steps follow without gaps.
  tutorialStep = static_cast<TUTORIAL_STEP>(state);
  // A tutorial dropped by Prepare isn't saved here, so it can be asked for again.
  if (co_await Prepare(state)) {
    goal.Begin(RuleOf(tutorialStep));
    TargetUIloadingComplete = false;
    LogStep("begin");
    co_await UpdateStep();
    // Reached however the steps ended, so a tutorial that broke off, as when the mob dies before
    // the skill, counts as done too.
    SaveTutorial(state);
    LogStep("complete");
  }
  tutorialStep = TUTORIAL_STEP::NONE;
}

Task<bool> TutorialManager::Prepare(TUTORIAL_STATE state) {
  switch (state) {
    using enum TUTORIAL_STATE;
    case ATTACK: {
      SendEvent(EventID::TutorialEvent, state, false);
      const bool isOpen = co_await StartOpenTutorialUI(false, {});
      SendEvent(EventID::TutorialEvent, state, true);
      co_return isOpen;
    }
    case PROGRESS:
    case BOSS_BATTLE:
    case SKILL_BREAK:
      co_return co_await StartOpenTutorialUI(false, {});
    case FREE_CHEST:
      SendEvent(EventID::MenuUiCloseAllSub);
      [[fallthrough]];
    case HOME_TOP_QUEST:
    case GOD_REALM:
      co_return co_await StartOpenTutorialUI(true, ClickCallback());
    case CHARACTER_LV_UP:
    case SKILL_BTN:
    case RETURN_BATTLE:
      co_await StartWaitPlayerCloseUI();
      co_return co_await StartOpenTutorialUI(true, ClickCallback());
    case WEAPON_LV_UP:
    case SUMMON_PARTNER:
    case SKILL_RUNE:
      // The player may find these out alone, on the screens that are still open.
      co_await StartWaitPlayerCloseUI();
      // A player who has a partner by now no longer needs the tutorial: it is saved as done, and
      // the check below drops it.
      if (state == SUMMON_PARTNER && IlyraPlayerData::instance().CurrentPartnerID != 0) SaveTutorial(state);
      if (IsCompleteTutorial(state)) co_return false;
      if (state == SKILL_RUNE) SendEvent(EventID::MenuUiLockCloseState, true);
      co_return co_await StartOpenTutorialUI(true, ClickCallback());
    case PLATINUM_TRIAL:
      co_await Seconds(kTrialIntroDelay);
      co_await StartWaitPlayerCloseUI();
      [[fallthrough]];
    case REALM:
    case PLATINUM_TRIAL_RANK:
      co_return co_await StartOpenTutorialUI(false, ClickCallback());
    // No overlay opens, so UpdateStep leaves its loop after the first pass, and Run saves the
    // state without waiting for the answer.
    case RATING:
      AskForRating();
      break;
  }
  co_return true;
}

Routine TutorialManager::StartWaitPlayerCloseUI() {
  // While this is set, StartTutorial turns other requests away, except for the rating.
  isWaitingPlayerCloseUI = true;
  co_await Until([] { return UIManager::instance().UiDataList().empty(); });
  SendEvent(EventID::MenuUiCloseAllSub);
  isWaitingPlayerCloseUI = false;
}

Task<bool> TutorialManager::StartOpenTutorialUI(bool disableBtn, Callback<> onClick) {
  // Taken and cleared at once, so that the scene of this request can't bind a later one.
  const std::string scene = std::exchange(sceneToStay, {});
  if (!scene.empty() && scene != SceneManager::instance().CurrentSceneName()) co_return false;
  currentTutorialUI = co_await Open<TutorialUI>(kOverlay);
  ShowStep(disableBtn, onClick);
  co_return currentTutorialUI != nullptr;
}

void TutorialManager::OnCloseTutorialUI() {
  // The pointer is cleared first, so a second call does nothing.
  if (TutorialUI* overlay = std::exchange(currentTutorialUI, nullptr)) overlay->OnCloseTutorialUI();
}

void TutorialManager::AskForRating() {
  OpenInfoDialog({.title = L("TUTO_END_RATING", true),
                  .onYes = {this, OpenStorePage},
                  .onNo = {this, [] { Log::Info("OnClickBtnCancel: cancel"); }}});
}

Routine TutorialManager::UpdateStep() {
  using enum StepRule::Then;
  for (bool leave = false; !leave; co_await NextFrame()) {
    // Kept because AdvanceStep changes tutorialStep below, while the rule and the unlocking belong
    // to the step just ended.
    const TUTORIAL_STEP step = tutorialStep;
    const bool isReached =
        co_await goal.Reach([this] { return !currentTutorialUI || currentTutorialUI->IsPassedOver(); });
    const StepRule::Then then = isReached && currentTutorialUI ? RuleOf(step).then : End;
    leave = then == End || then == Finish;
    if (then == Finish) {
      // The buttons come back at once. The overlay closes 0.5 seconds later: 0.3 are waited here
      // and 0.2 below.
      co_await currentTutorialUI->UnactiveTutorialStep(false);
      co_await Seconds(kPauseBetweenSteps);
    } else if (then == Swap) {
      co_await SwapStep();
    } else if (then != End) {
      // NextOnNewScreen passes true, true, true; NextGuided false, true, true; NextFree false
      // three times.
      co_await GoNextTutoStep(then == NextOnNewScreen, then != NextFree, then != NextFree);
    }
    if (step == TUTORIAL_STEP::STEP_SKILL_RUNE_2) SendEvent(EventID::MenuUiLockCloseState, false);
  }
  OnCloseTutorialUI();
}

Routine TutorialManager::SwapStep() {
  // The new goal begins before the old step fades, so taps made during the fade already count.
  AdvanceStep();
  co_await currentTutorialUI->UnactiveTutorialStep(false);
  ShowStep(false, {});
}

Routine TutorialManager::GoNextTutoStep(bool waitNextUI, bool onlyUpdateCanvas, bool disableBtns) {
  // Cleared before the fade, so that a screen that is built during it is still noticed below.
  if (waitNextUI) TargetUIloadingComplete = false;
  currentTutorialUI->BlockTaps();
  // Logged before AdvanceStep, since LogStep reads the current step.
  LogStep("complete");
  AdvanceStep();
  LogStep("begin");
  co_await currentTutorialUI->UnactiveTutorialStep(onlyUpdateCanvas);
  if (waitNextUI) {
    RoutineHandle timeOut = StartRoutine(*this, WaitUiTimeOut(kScreenTimeOut));
    co_await NextFrame();
    co_await Until([this] { return TargetUIloadingComplete; });
    // Left running, the timer could set the flag in the middle of a later step's wait and end that
    // too early.
    timeOut.Kill();
  }
  ShowStep(disableBtns, ClickCallback());
  co_await Seconds(kPauseBetweenSteps);
}

Routine TutorialManager::WaitUiTimeOut(float time) {
  co_await Seconds(time);
  TargetUIloadingComplete = true;
}

void TutorialManager::AdvanceStep() {
  tutorialStep = static_cast<TUTORIAL_STEP>(static_cast<int>(tutorialStep) + 1);
  goal.Begin(RuleOf(tutorialStep));
}

void TutorialManager::ShowStep(bool disableBtns, Callback<> onClick) {
  if (!currentTutorialUI) return;
  const int id = static_cast<int>(tutorialStep);
  const TutorialData* row = FindRow<TutorialTable>(id);
  if (!row) Log::Warning("Tutorial step {} has no row", id);
  currentTutorialUI->Setup(row, disableBtns, std::move(onClick));
}

void TutorialManager::LogStep(std::string_view stage) const {
  IlyraAnalyticsManager::LogTutorial(stage, std::to_string(static_cast<int>(tutorialStep)));
}

}  // namespace ilyra
