#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ilyra {

// Tells one requested video from the next. Never 0.
using AdId = int;

struct AdReport {
  enum class Kind { Loaded, FailedToLoad, Rewarded, Closed, LeftApplication };

  AdId ad = 0;
  Kind kind = Kind::Loaded;
  // Why it failed to load, or the type of the reward.
  std::string text;
  double rewardAmount = 0;
};

// Videos that the player may watch for a reward.
class RewardedAds {
 public:
  using Listener = std::function<void(const AdReport&)>;

  virtual ~RewardedAds() = default;
  virtual void Initialize(std::string_view applicationId) = 0;
  // Whether game time stands still while a video is shown.
  virtual void SetPauseWhileCovered(bool pause) = 0;
  // The listener may be called on any thread, and long after the game has given up on a video. Null unsubscribes.
  virtual void SetListener(Listener listener) = 0;
  virtual AdId Load(std::string_view unitId) = 0;
  virtual void Show(AdId ad) = 0;
};

}  // namespace ilyra
