#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/host/rewarded_ads.h"
#include "engine/routine/routine.h"
#include "engine/scene/manager.h"
#include "game/services/ads/check_reward_method.h"

namespace ilyra {

// The places where an ad is offered. An entry of the configuration under one of these names gives the ad service's
// own id for it.
struct AdUnitIdSet {
  static constexpr std::string_view Front_ResumeBattle_Recoverlife_Rewarded = "adUnitRecoverLife";
  static constexpr std::string_view Front_DomainOfTrials_RecoverBP_Rewarded = "adUnitRecoverBP";
  static constexpr std::string_view Front_ResumeBattle_DoubleReward_Rewarded = "adUnitDoubleReward";
  static constexpr std::string_view Front_Menu_PartnerMultipleCrystal_Rewarded = "adUnitOfflineReward";
};

// Shows rewarded videos, one at a time, and knows when each kind of reward may be offered again.
class AdsManager : public Manager<AdsManager> {
  ILYRA_COMPONENT(AdsManager, Component);

 public:
  // Shown; left for the advertiser; closed; reward earned.
  ILYRA_NESTED_ENUM(LogEventType, Imp, Click, Pause, Stop);

  static constexpr std::string_view adUnitId = "adUnitDefault";

  AdsManager();

  // `onFinish` is called once, in a later frame: with true only if the video was watched and the kind's cool-down had
  // run out, which then starts anew. While another request runs this one is refused, and `onFinish` is never called.
  // The video may end after the asking screen has closed, so a reward is best held by an owner that outlives it.
  // `kind` is a `CheckRewardType`, `unitId` of the `AdUnitIdSet`, and `screenName` names the placement to analytics.
  void ShowAd(Callback<bool> onFinish, std::string_view kind, std::string_view unitId = {},
              std::string_view screenName = {});
  // From an accepted request until its result has been delivered.
  bool isAdShown() const { return isRequestOpen; }
  std::string GetCurrentCustomAdUnitID() const;

  // What remains of the kind's cool-down; zero or less when its ad may be offered.
  Ticks GetTimeSpan(std::string_view kind) const;

 private:
  void OnCreated() override;
  void OnDestroy() override;

  void OnReport(const AdReport& report);
  // What is done for a report of the open request. The others are only logged.
  void Act(AdReport::Kind kind);
  bool CheckAdsRewardTime();
  void OnAdFinish(bool isRewarded);
  void LogStatus(LogEventType status) const;
  Routine StartLoadTimeout();

  std::map<std::string_view, std::unique_ptr<CheckRewardMethod>> m_checkRewardMethods;
  // Other threads know of it only by a weak pointer, which they hand to the main loop unopened.
  std::shared_ptr<Callback<const AdReport&>> inbox;

  // The latest request.
  AdId ad = 0;
  bool isRequestOpen = false;
  bool hasAppeared = false;
  std::string enableCheckAdsRewardType;
  std::string customAdUnitID;
  std::string logEvent;
  Callback<bool> onFinish;
  RoutineHandle loadTimeout;
};

}  // namespace ilyra
