#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/routine/routine.h"
#include "engine/scene/manager.h"
#include "game/data/battle_anim_event.h"
#include "game/framework/events/event_manager.h"
#include "game/widgets/dialogs/connecting_overlay.h"

namespace ilyra {

struct PlatinumTrialData;

// Scores a trial, which is a battle against the clock: each cleared wave is worth the trial's points, each second costs
// one, and clearing the trial adds a bonus. It keeps the day's best of each trial group in the player's record.
class RankingManager : public Manager<RankingManager> {
  ILYRA_COMPONENT(RankingManager, Component);

 public:
  ILYRA_NESTED_ENUM(CountState, WAIT, START, PASUE, END);
  static constexpr LogKind kSecondCopyLogKind = LogKind::Warning;

  // Begins a run. Its clock starts with the first monster.
  void RegisterEvent(const PlatinumTrialData& trial);
  // Ends the run; the score screen follows within a second. From here on nothing changes the run.
  void UnRegisterEvent(bool isClear);

  // A wave has been cleared. The clock stands until the next monster shows.
  void CounterPause();
  // For the time that the heroine is down. Outside a run these do nothing.
  void SetCounterPause();
  void SetCounterContinue();

  // Stores and saves the score if it beats the group's best, and tells whether it did.
  bool IsNewScore();
  // "01:05", or nothing before the first second.
  std::string GetTimeFormat() const;

  // Stays set after the run, until the home screen opens the ranking again and clears it.
  bool isActive = false;
  int score = 0;
  int wave = 0;
  int time = 0;

 private:
  void OnDisable() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  bool IsCounting() const { return isActive && countState != CountState::END; }
  void CounterCheck(BattleAnimEvent event);
  void LogAction(std::string_view action) const;
  Routine StartCounter();
  Routine UploadRecord();
  Routine OpenRankingScroreUI();

  const PlatinumTrialData* platinumTrialData = nullptr;
  CountState countState = CountState::END;
  bool isClear = false;
  bool isNewScore = false;
  RoutineHandle counter;
  ConnectingOverlay overlay;
  EventSubscriptions events;
};

}  // namespace ilyra
