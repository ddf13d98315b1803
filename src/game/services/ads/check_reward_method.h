// The kinds of ad reward, and how long after one has been paid the next is offered.
#pragma once

#include <string_view>

#include "engine/core/ticks.h"
#include "game/data/record/player_record.h"

namespace ilyra {

struct CheckRewardType {
  // Has no cool-down.
  static constexpr std::string_view None = "none";
  // BP from the settings screen, and BP to enter a god realm.
  static constexpr std::string_view BP = "bp";
  static constexpr std::string_view BattleBP = "battle_bp";
  static constexpr std::string_view Violet = "violet";
};

class CheckRewardMethod {
 public:
  virtual ~CheckRewardMethod() = default;
  virtual int GetAdsGooldownHour() const { return 0; }
  virtual Ticks GetLastGetRewardTime() const { return 0; }
  virtual void SaveGetRewardTime() {}

  // What remains of the cool-down; zero or less when the reward may be offered and paid.
  Ticks GetTimeSpan() const;
  Ticks TimeSinceReward() const;
};

// A cool-down that runs from a time in the player's record.
class RecordedRewardMethod : public CheckRewardMethod {
 public:
  int GetAdsGooldownHour() const override { return hours; }
  Ticks GetLastGetRewardTime() const override;
  void SaveGetRewardTime() override;

 protected:
  RecordedRewardMethod(int hours, Ticks PlayerRecord::*lastReward) : hours(hours), lastReward(lastReward) {}

 private:
  int hours;
  Ticks PlayerRecord::*lastReward;
};

struct CheckVioletRewardMathod : RecordedRewardMethod {
  CheckVioletRewardMathod() : RecordedRewardMethod(6, &PlayerRecord::LastAdsRewardTime) {}
};

struct CheckBPRewardMathod : RecordedRewardMethod {
  CheckBPRewardMathod() : RecordedRewardMethod(24, &PlayerRecord::LastAdsRewardBPTime) {}
};

struct CheckBattleBPRewardMathod : RecordedRewardMethod {
  CheckBattleBPRewardMathod() : RecordedRewardMethod(23, &PlayerRecord::LastAdsRewardBattleBPTime) {}
};

}  // namespace ilyra
