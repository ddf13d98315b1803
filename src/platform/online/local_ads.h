#pragma once

#include <mutex>

#include "engine/host/rewarded_ads.h"
#include "engine/routine/routine.h"
#include "engine/scene/asset.h"
#include "platform/common/configuration.h"

namespace ilyra {

// An ad service whose one video is the game's own clip, shown over everything else. Watching it to the end earns the
// reward; the close button and the back key end it early. To try the game against a service in trouble, set the
// configuration's "adBehavior" to "fail", "stall" or "slow" (the video comes 3 s late).
class LocalAds : public RewardedAds, public Tracked {
 public:
  explicit LocalAds(const Configuration& config) : config(config) {}

  void Initialize(std::string_view /*applicationId*/) override {}
  void SetPauseWhileCovered(bool pause) override { pausesGame = pause; }
  void SetListener(Listener newListener) override;
  AdId Load(std::string_view unitId) override;
  void Show(AdId ad) override { adToShow = ad; }

  // May be called from any thread.
  void Report(const AdReport& report);
  AdId latestAd() const { return adCount; }

 private:
  Routine Offer(AdId ad, bool isSlow);
  // Tells whether it was watched to the end.
  Task<bool> Play(PrefabRef prefab);

  const Configuration& config;
  bool pausesGame = false;
  AdId adCount = 0;
  AdId adToShow = 0;
  std::mutex listenerMutex;
  Listener listener;
};

}  // namespace ilyra
