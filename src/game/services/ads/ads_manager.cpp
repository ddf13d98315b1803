#include "game/services/ads/ads_manager.h"

#include "engine/host/host.h"
#include "engine/host/main_loop_queue.h"
#include "engine/scene/declare.h"
#include "game/services/analytics/ilyra_analytics_manager.h"

namespace ilyra {
namespace {

using Kind = AdReport::Kind;

constexpr float kLoadTimeoutSeconds = 30;

void WriteToLog(const AdReport& report) {
  switch (report.kind) {
    case Kind::Loaded:
      return Log::Info("Rewarded video loaded");
    case Kind::FailedToLoad:
      return Log::Error("Rewarded video failed to load: {}", report.text);
    case Kind::Rewarded:
      return Log::Info("Rewarded video earned {} {}", report.rewardAmount, report.text);
    case Kind::Closed:
      return Log::Info("Rewarded video closed");
    case Kind::LeftApplication:
      return;
  }
}

}  // namespace

ILYRA_DECLARE(AdsManager) {}

AdsManager::AdsManager() {
  m_checkRewardMethods[CheckRewardType::Violet] = std::make_unique<CheckVioletRewardMathod>();
  m_checkRewardMethods[CheckRewardType::BP] = std::make_unique<CheckBPRewardMathod>();
  m_checkRewardMethods[CheckRewardType::BattleBP] = std::make_unique<CheckBattleBPRewardMathod>();
}

// Not left to `Start`, since the call that makes the manager may be the first request.
void AdsManager::OnCreated() {
  inbox = std::make_shared<Callback<const AdReport&>>(this, &AdsManager::OnReport);
  RewardedAds& ads = host().ads;
  // Only iOS holds the game while a video covers it; elsewhere the game's time goes on.
  ads.SetPauseWhileCovered(host().device.facts().operatingSystem.starts_with("iOS"));
  ads.Initialize(host().device.GetConfig("adApplicationId"));
  ads.SetListener([&queue = host().queue, weakInbox = std::weak_ptr(inbox)](const AdReport& report) {
    queue.Post([weakInbox, report] {
      if (const auto receiver = weakInbox.lock()) (*receiver)(report);
    });
  });
}

void AdsManager::OnDestroy() {
  if (inbox) host().ads.SetListener(nullptr);
}

void AdsManager::ShowAd(Callback<bool> onFinish, std::string_view kind, std::string_view unitId,
                        std::string_view screenName) {
  if (isRequestOpen) return Log::Error("isAdShown");
  enableCheckAdsRewardType = kind;
  customAdUnitID = unitId;
  logEvent = screenName;
  this->onFinish = std::move(onFinish);
  isRequestOpen = true;
  hasAppeared = false;
  if (!logEvent.empty()) host().analytics.SetCurrentScreen(logEvent);
  loadTimeout = StartRoutine(StartLoadTimeout());
  ad = host().ads.Load(GetCurrentCustomAdUnitID());
}

std::string AdsManager::GetCurrentCustomAdUnitID() const {
  const std::string_view unit = customAdUnitID.empty() ? adUnitId : customAdUnitID;
  return host().device.GetConfig(unit, unit);
}

Ticks AdsManager::GetTimeSpan(std::string_view kind) const {
  const auto checker = m_checkRewardMethods.find(kind);
  return checker == m_checkRewardMethods.end() ? 0 : checker->second->GetTimeSpan();
}

void AdsManager::OnReport(const AdReport& report) {
  WriteToLog(report);
  if (report.ad != ad) return;
  if (isRequestOpen) return Act(report.kind);

  // The result has gone out. A video stays up after its reward has been earned, so its closing and a visit to the
  // advertiser still count; any report that would end the request again finds no one to tell.
  if (report.kind == Kind::Loaded) return;
  if (report.kind == Kind::LeftApplication) {
    if (hasAppeared) LogStatus(LogEventType::Click);
    return;
  }
  Log::Error("OnAdFinish: callback target has destroy");
  if (hasAppeared && report.kind == Kind::Closed) LogStatus(LogEventType::Pause);
}

// The status goes out before the result, whose receiver may start the next request.
void AdsManager::Act(Kind kind) {
  switch (kind) {
    case Kind::Loaded:
      if (std::exchange(hasAppeared, true)) return;
      loadTimeout.Kill();
      host().ads.Show(ad);
      return LogStatus(LogEventType::Imp);
    case Kind::FailedToLoad:
      return OnAdFinish(false);
    case Kind::Rewarded:
      LogStatus(LogEventType::Stop);
      return OnAdFinish(CheckAdsRewardTime());
    case Kind::Closed:
      LogStatus(LogEventType::Pause);
      return OnAdFinish(false);
    case Kind::LeftApplication:
      return LogStatus(LogEventType::Click);
  }
}

bool AdsManager::CheckAdsRewardTime() {
  const auto entry = m_checkRewardMethods.find(enableCheckAdsRewardType);
  if (entry == m_checkRewardMethods.end()) return true;
  CheckRewardMethod& checker = *entry->second;
  if (checker.GetTimeSpan() > 0) {
    Log::Error("CheckAdsRewardTime: the reward time is invalid, ts.Hours={}",
               checker.TimeSinceReward() / kTicksPerHour);
    return false;
  }
  checker.SaveGetRewardTime();
  return true;
}

void AdsManager::OnAdFinish(bool isRewarded) {
  isRequestOpen = false;
  loadTimeout.Kill();
  std::exchange(onFinish, nullptr)(isRewarded);
}

void AdsManager::LogStatus(LogEventType status) const {
  if (logEvent.empty()) return;
  IlyraAnalyticsManager::LogAdEvent(ClickEventType::Ads,
                                    IlyraAnalyticsManager::GetAdsEventValue(logEvent, EnumName(status)));
}

// In real seconds, since ads are offered while the battle stands still.
Routine AdsManager::StartLoadTimeout() {
  co_await RealSeconds(kLoadTimeoutSeconds);
  OnAdFinish(false);
}

}  // namespace ilyra
